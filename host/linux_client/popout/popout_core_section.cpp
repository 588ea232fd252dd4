/*
 * Puts the core grid in a tile and keeps both in step with the readouts. Build creates the widgets
 * and registers the tile with the pointer object, which reports clicks back through the stored
 * callback. After that ApplyReadout passes colours, loads and the spoken name on to them. The
 * widget pointers are null until Build has run, and the later calls skip whatever is still null.
 */
#include "host/linux_client/popout/popout_core_section.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "host/linux_client/popout/popout_core_grid.h"
#include "host/linux_client/popout/popout_pointer.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/widgets/accessibility_factory.h"

namespace kavo::host::linux_client {

PopoutCoreSection::PopoutCoreSection(const core::PopoutSkin* skin, PopoutPointer* pointer,
                                     std::function<void()> activated)
    : skin_(skin), pointer_(pointer), activated_(std::move(activated)) {}

void PopoutCoreSection::Build(QWidget* parent, QVBoxLayout* body, bool resizable) {
    tile_ = new PopoutActionSurface(skin_, parent);
    tile_->setFlat(true);
    tile_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    tile_->setAttribute(Qt::WA_TranslucentBackground);
    tile_->setFocusPolicy(Qt::NoFocus);
    tile_->setEnabled(false);
    tile_->setObjectName(QStringLiteral("PopoutCoreTile"));
    auto* box = new QHBoxLayout(tile_);
    box->setContentsMargins(8, 5, 8, 5);

    grid_ = new PopoutCoreGridWidget(tile_);
    // Clicks go through to the tile.
    grid_->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid_->setObjectName(QStringLiteral("PopoutCoreGrid"));
    // Holds five rows of squares: 5 * 6 - 2 = 28 pixels.
    grid_->setFixedHeight(30);
    // An interface made before now would not be the cell grid's.
    DropAccessibleInterface(grid_);
    grid_->setAccessibleName(QCoreApplication::translate("QWidget", "CPU core activity"));
    box->addWidget(grid_);

    block_ = CentredFixedBlock(parent, tile_, resizable);
    body->addWidget(block_);
    // The callback captures this section, so the section must be alive whenever it runs. It calls
    // activated_ without a check, so that must hold a function.
    pointer_->RegisterSurface(tile_, QCoreApplication::translate("QWidget", "CPU core activity"),
                              [this] { activated_(); });
}

void PopoutCoreSection::ApplyReadout(const PopoutReadout& readout, bool resizable) {
    if (grid_) {
        // Colours are read from the skin again with each readout; SetColors returns early when
        // they are the same.
        StyleColors();
        grid_->SetCells(readout.cores);
        // Runs after SetCells, so a screen reader that asks back gets the new loads. The hook may
        // be unset, and nothing is sent while accessibility is inactive.
        if (CellGridValuesChangedHook && QAccessible::isActive()) CellGridValuesChangedHook(grid_);
    }
    if (tile_) {
        SetAccessibleNameIfChanged(
            tile_, readout.cores.empty() ? QWidget::tr("CPU core activity, unavailable")
                                         : QWidget::tr("CPU core activity, %1 logical processors")
                                               .arg(readout.cores.size()));
    }
    // In a resizable layout the block's visibility is left alone, even with no loads.
    if (!resizable && block_) block_->setVisible(!readout.cores.empty());
}

void PopoutCoreSection::StyleColors() {
    if (!grid_) return;
    const core::SkinChannelColors& cpu = skin_->Channel(core::SkinChannel::cpu);
    grid_->SetColors(SkinColorToQColor(cpu.unlit), SkinColorToQColor(cpu.lit));
}

}  // namespace kavo::host::linux_client
