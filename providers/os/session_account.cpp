/*
 * Copies a resolved account into a session snapshot, sending the four texts through one helper
 * that tells an unknown text from a known one.
 */
#include "providers/os/session_account.h"

#include "providers/procfs/observed_arithmetic.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

core::ObservedValue<std::string> AccountText(const std::string& text,
                                             const core::ValueProvenance& provenance) {
    // An empty string is how the account record says unknown, so it must not be passed on as a
    // text that was observed.
    if (text.empty()) {
        return MakeUnavailableValue<std::string>(core::ObservedValueStatus::notApplicable,
                                                 provenance);
    }
    return MakeObservedText(std::string(text), provenance);
}

}  // namespace

void SetSessionUserId(core::SessionSnapshot& session, const detail::AccountRecord& account,
                      const core::ValueProvenance& provenance) {
    // The id and the administrator flag have no unknown state in the record, so they are passed on
    // whatever they hold, including a default 0 or false.
    session.linuxUserId = MakeObservedInteger(provenance, account.userId);
    session.linuxFullName = AccountText(account.fullName, provenance);
    session.linuxPrimaryGroup = AccountText(account.primaryGroup, provenance);
    session.linuxHomeDirectory = AccountText(account.homeDirectory, provenance);
    session.linuxLoginShell = AccountText(account.loginShell, provenance);
    session.linuxAdministrator = core::MakeObservedFlag(account.administrator, provenance);
}

}  // namespace kavo::providers
