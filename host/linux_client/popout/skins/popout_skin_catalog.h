#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/skin/popout_skin.h"

// The popout skins the user can choose from: the one built into the program, the ones shipped
// among the resources and the user's own, each with its decoded pictures.
namespace kavo::host::linux_client {

inline constexpr char kBuiltInPopoutSkinId[] = "classic";
inline constexpr char kDefaultPopoutSkinId[] = "com.kavo.console";
// Earlier releases stored this id for the default skin.
inline constexpr char kLegacyDefaultPopoutSkinId[] = "com.kavo.console.two";
inline constexpr char kResourceSkinFolder[] = ":/kavo/skins";

// One skin and the pictures its description names; a picture is present only when it came
// from the skin's own folder and passed every check.
struct LinuxPopoutSkin {
    core::PopoutSkin skin;
    std::optional<QImage> shapeMaskPicture;
    std::optional<QImage> logoPicture;
    std::optional<QImage> windowArtPicture;
    std::optional<QImage> headerArtPicture;
};

struct PopoutSkinCatalog {
    // The built-in skin first, then every loaded skin by name.
    std::vector<LinuxPopoutSkin> skins;
    // One line per user skin that was refused or lost a picture, in the order met.
    QStringList problems;

    // Never null: the skin of `id`, else the default skin, else the first, else a copy of the
    // built-in skin that lives as long as the process.
    const LinuxPopoutSkin* Find(std::string_view id) const;
};

// Whether both offer the same skins, by id and name, in the same order.
bool SameSkinChoices(const PopoutSkinCatalog& first, const PopoutSkinCatalog& second);

// The stored skin id as the program uses it: empty and the legacy id mean the default skin.
std::string NormalizePopoutSkinId(std::string_view id);

// The "Skins" folder in the writable application data location, made when missing.
QString UserSkinFolder();

PopoutSkinCatalog BuildPopoutSkinCatalog(const QString& resourceFolder, const QString& userFolder);

LinuxPopoutSkin BuiltInPopoutSkin();

// Appends every loadable skin of `folder` whose id is not yet in `usedIds`. Problems are
// recorded only where a list is given. Without `picturesAllowed` every skin loads without its
// pictures, and says nothing about them.
void LoadPopoutSkinFolder(const QString& folder, std::set<std::string>& usedIds,
                          std::vector<LinuxPopoutSkin>& skins, QStringList* problems,
                          bool picturesAllowed = true);

// Takes the description over with the pictures found in `pictureFolder` (none when empty). A
// mask outline without its picture becomes a rectangle.
LinuxPopoutSkin MakeLinuxPopoutSkin(core::PopoutSkin description, const QString& pictureFolder,
                                    bool* pictureTooLarge);

}  // namespace kavo::host::linux_client
