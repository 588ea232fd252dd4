/*
 * Builds the popout's header row, with a badge, a title and two buttons, and runs its placement
 * and skin menu. Build creates the widgets and wires the clicks, and Style then applies the skin's
 * colours, fonts and glow to them. User choices change nothing here: they go out through the
 * callbacks in links_, and the menu reads the current mode back each time it opens.
 */
#include "host/linux_client/popout/popout_header.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/widgets/elided_label.h"

namespace kavo::host::linux_client {
namespace {

// The placement entries of the popout's menu, in menu order; Off is the close button.
struct PopoutPlacement {
    PopoutMode mode;
    const char* text;
    const char* toolTip;
};
// The texts are only marked for translation here; ShowPlacementMenu translates them each time it
// opens, under the same "PopoutMode" context. The two contexts must match or the lookup finds
// nothing.
constexpr PopoutPlacement kPopoutPlacements[] = {
    {PopoutMode::Topmost, QT_TRANSLATE_NOOP("PopoutMode", "Topmost"),
     QT_TRANSLATE_NOOP("PopoutMode", "Keep the popout above every other window")},
    {PopoutMode::Floating, QT_TRANSLATE_NOOP("PopoutMode", "Floating"),
     QT_TRANSLATE_NOOP("PopoutMode", "Show the popout as an ordinary floating window")},
    {PopoutMode::Desktop, QT_TRANSLATE_NOOP("PopoutMode", "Desktop"),
     QT_TRANSLATE_NOOP("PopoutMode", "Park the popout on the desktop, behind every window")},
};

// Rounds fractional skin lengths up to whole layout pixels: 7.2 becomes 8.
int HeaderCeil(double value) { return int(std::ceil(value)); }

// Keeps the alpha, as #AARRGGBB, which Qt style sheets accept; half-transparent red is #80ff0000.
QString ArgbName(const QColor& color) { return color.name(QColor::HexArgb); }

// Writes a number for a style sheet with a point as decimal sign whatever the locale, and no
// trailing zeros: 3 gives "3" and 2.5 gives "2.5". to_chars adds no terminating null, so the
// length comes from the end pointer it returns.
QString ShortestNumber(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, int(result.ptr - text));
}

}  // namespace

PopoutHeader::PopoutHeader(QWidget* window, const LinuxPopoutSkin* skin,
                           std::vector<PopoutSkinChoice> skinChoices, PopoutHeaderLinks links)
    : window_(window),
      skin_(skin),
      skinChoices_(std::move(skinChoices)),
      links_(std::move(links)) {}

void PopoutHeader::Build(QVBoxLayout* outer) {
    const core::PopoutSkin& description = skin_->skin;
    header_ = new QWidget(window_);
    header_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeTransparentContainer(header_);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(HeaderCeil(description.padding), HeaderCeil(description.padding),
                            HeaderCeil(description.padding),
                            HeaderCeil(description.headerBottomPadding));
    row->setSpacing(8);

    badgeLabel_ = new QLabel(header_);
    // A reader would spell out the stand-in letters.
    badgeLabel_->setAccessibleName(QWidget::tr("KAVO logo"));
    // Style tests this same condition to choose between picture and letters; the two must stay
    // alike, or the letters' border lands on a picture.
    if (skin_->logoPicture && description.logo) {
        // A size that rounds to 0, such as 0.3, is raised to 1, since scaling to an empty size
        // gives a null image. The picture is fitted inside the box with its proportions kept: 64
        // by 32 in a 24 by 24 box becomes 24 by 12.
        const QSize size(std::max(1, int(std::lround(description.logo->width))),
                         std::max(1, int(std::lround(description.logo->height))));
        badgeLabel_->setPixmap(QPixmap::fromImage(
            skin_->logoPicture->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        badgeLabel_->setText(QStringLiteral("KA"));
        badgeLabel_->setAlignment(Qt::AlignCenter);
        SetDesignGeometry(badgeLabel_, 4, 24);
        SetDesignGeometry(badgeLabel_, 5, 18);
    }

    // A user skin's title is outside text, shown plain; one too long for the room the buttons
    // leave ends in "…" before them, whole in its tooltip.
    titleLabel_ = new ElidedLabel(header_);
    titleLabel_->SetSizeToText(true);
    titleLabel_->SetFullText(description.titleText.empty()
                                 ? QWidget::tr("KAVO Popout")
                                 : QString::fromStdString(description.titleText));
    titleLabel_->setHidden(!description.showsTitle);
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLabel_->setMinimumWidth(0);

    // The tip arrives untranslated, marked at the call under "QWidget", and is translated here
    // under that context. It also serves as the accessible name, because the button's own text is
    // a bare symbol.
    const auto makeButton = [this](QChar glyph, const char* toolTip) {
        auto* button = new QPushButton(QString(glyph), header_);
        button->setFlat(true);
        SetDesignGeometry(button, 4, 20);
        SetDesignGeometry(button, 5, 18);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setCursor(Qt::PointingHandCursor);
        // The window gets to see the button's events before the button does.
        button->installEventFilter(window_);
        button->setToolTip(QCoreApplication::translate("QWidget", toolTip));
        button->setAccessibleName(QCoreApplication::translate("QWidget", toolTip));
        return button;
    };
    menuButton_ =
        makeButton(QChar(0x25BE), QT_TRANSLATE_NOOP("QWidget", "Change popout placement and skin"));
    closeButton_ = makeButton(QChar(0x00D7), QT_TRANSLATE_NOOP("QWidget", "Turn the popout off"));
    // With window_ as context the connections end when the window is destroyed. The lambdas
    // capture this header, so it must still exist whenever a button can be clicked.
    QObject::connect(menuButton_, &QPushButton::clicked, window_, [this] { ShowPlacementMenu(); });
    QObject::connect(closeButton_, &QPushButton::clicked, window_, [this] {
        if (links_.requestMode) links_.requestMode(PopoutMode::Off);
    });

    row->addWidget(badgeLabel_);
    // An ignored width counts as none, so the title takes the free room by its stretch; the
    // spacer only keeps the buttons right while the title is hidden.
    row->addWidget(titleLabel_, 1);
    row->addStretch();
    row->addWidget(menuButton_);
    row->addWidget(closeButton_);
    outer->addWidget(header_);
}

// Builds the menu afresh on each call, so the placement tick follows the current mode. The menu
// lives on the stack and exec blocks until it closes; a chosen entry's callback runs inside exec,
// before this method returns.
void PopoutHeader::ShowPlacementMenu() {
    QMenu menu(window_);
    auto* modes = new QActionGroup(&menu);
    modes->setExclusive(true);
    for (const PopoutPlacement& placement : kPopoutPlacements) {
        QAction* action = menu.addAction(QCoreApplication::translate("PopoutMode", placement.text));
        action->setToolTip(QCoreApplication::translate("PopoutMode", placement.toolTip));
        action->setCheckable(true);
        // links_.mode is called unchecked and must be set, unlike the request callbacks. When the
        // mode matches no entry, as with Off, nothing is ticked.
        action->setChecked(int(placement.mode) == links_.mode());
        modes->addAction(action);
        const PopoutMode mode = placement.mode;
        QObject::connect(action, &QAction::triggered, window_, [this, mode] {
            if (links_.requestMode) links_.requestMode(mode);
        });
    }
    // Without skin choices the menu has neither the separator nor the submenu.
    if (!skinChoices_.empty()) {
        menu.addSeparator();
        QMenu* skins = menu.addMenu(QWidget::tr("Skin"));
        auto* group = new QActionGroup(skins);
        group->setExclusive(true);
        for (const PopoutSkinChoice& choice : skinChoices_) {
            QAction* action = skins->addAction(choice.name);
            action->setCheckable(true);
            action->setChecked(choice.current);
            group->addAction(action);
            // The id is copied into the handler, so it does not depend on the loop's reference.
            QObject::connect(action, &QAction::triggered, window_, [this, id = choice.id] {
                if (links_.requestSkin) links_.requestSkin(id);
            });
        }
    }
    // Hangs below the button, right-aligned with it.
    const QPoint right = menuButton_->mapToGlobal(QPoint(menuButton_->width(), 0));
    // For a button 20 wide and 18 high at (300, 40) and a menu 150 wide, the menu opens at x = 320
    // - 150 = 170 and y = 40 + 18 = 58.
    const QPoint top = menuButton_->mapToGlobal(QPoint(0, 0));
    menu.exec(QPoint(right.x() - menu.sizeHint().width(), top.y() + menuButton_->height()));
}

// Reads the skin's current values and can be called again after they change; a widget pointer that
// is null is skipped.
void PopoutHeader::Style() {
    const core::PopoutSkin& skin = skin_->skin;
    // The single argument fills both %1 places, so the focus outline takes the same tint as the
    // symbol.
    const QString buttonSheet = ScaleStyleSheetPixels(
        QStringLiteral("QPushButton { padding: 0; border: 0; background: transparent; color: %1; "
                       "} QPushButton:focus { border: 1px dotted %1; border-radius: 3px; }")
            .arg(ArgbName(SkinColorToQColor(skin.controlTint))));
    for (QPushButton* button : {menuButton_, closeButton_})
        if (button) button->setStyleSheet(buttonSheet);

    const QColor titleColor = SkinColorToQColor(skin.titleColor);
    const QColor badgeTint = SkinColorToQColor(skin.badgeTint);
    if (titleLabel_) {
        QFont font = SkinFontToQFont(skin.titleFont);
        font.setLetterSpacing(QFont::AbsoluteSpacing, skin.titleTracking);
        titleLabel_->setFont(font);
        SetTextColor(titleLabel_, titleColor);
        ApplySkinGlow(titleLabel_, skin.textGlow, titleColor);
    }
    if (badgeLabel_) {
        // A picture badge gets just its text colour, while the letters also get the skin's border
        // and rounded corners.
        if (skin_->logoPicture && skin.logo) {
            SetTextColor(badgeLabel_, badgeTint);
        } else {
            // A fully transparent stroke means no border at all, so it takes up no pixel of the
            // badge either.
            const QString border = skin.badgeStroke.a != 0
                                       ? QStringLiteral("1px solid %1")
                                             .arg(ArgbName(SkinColorToQColor(skin.badgeStroke)))
                                       : QStringLiteral("none");
            badgeLabel_->setStyleSheet(
                QStringLiteral(
                    "background: transparent; color: %1; border: %2; border-radius: %3px;")
                    .arg(ArgbName(badgeTint), border, ShortestNumber(skin.badgeCornerRadius)));
        }
        ApplySkinGlow(badgeLabel_, skin.textGlow, badgeTint);
    }
}

}  // namespace kavo::host::linux_client
