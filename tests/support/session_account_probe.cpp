// Answers account questions with the program's own group look-ups, for tests that run it with
// nss_wrapper preloaded over fixture password and group files. Arguments are queries,
// "admin USER GID" or "group GID"; it prints one 1 or 0 per query, separated by spaces.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "providers/sessions/session_accounts.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc;) {
        const std::string_view query = argv[i];
        bool answer = false;
        if (query == "admin" && i + 2 < argc) {
            answer = kavo::providers::IsAdministratorAccount(
                argv[i + 1], static_cast<gid_t>(std::strtoul(argv[i + 2], nullptr, 10)));
            i += 3;
        } else if (query == "group" && i + 1 < argc) {
            answer = kavo::providers::IsAdministratorGroup(
                static_cast<gid_t>(std::strtoul(argv[i + 1], nullptr, 10)));
            i += 2;
        } else {
            std::fprintf(stderr, "unknown query %s\n", argv[i]);
            return 2;
        }
        std::printf(i < argc ? "%d " : "%d\n", answer ? 1 : 0);
    }
    return 0;
}
