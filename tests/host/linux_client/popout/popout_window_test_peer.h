/*
 * Hands the popout tests the widgets, timers and drawing steps that a PopoutWindow keeps in its
 * members, and builds skins and a design scale for them. The static accessors follow the window
 * into its header, quadrants, cores, processes, layout or painter, so the pointers and references
 * they return stay usable only while those parts do. The helpers after them need no window: they
 * read the shipped skins, wrap a description as a skin, or change the shared design metrics for
 * the length of a scope.
 */
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "host/linux_client/popout/popout_core_grid.h"
#include "host/linux_client/popout/popout_core_section.h"
#include "host/linux_client/popout/popout_frame_painter.h"
#include "host/linux_client/popout/popout_header.h"
#include "host/linux_client/popout/popout_layout.h"
#include "host/linux_client/popout/popout_process_section.h"
#include "host/linux_client/popout/popout_quadrants.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"

namespace kavo::host::linux_client {

class PopoutWindowTestPeer {
  public:
    static QPushButton* MenuButton(PopoutWindow& w) { return w.header_->MenuButton(); }
    static QPushButton* CloseButton(PopoutWindow& w) { return w.header_->CloseButton(); }
    static ElidedLabel* Title(PopoutWindow& w) { return w.header_->TitleLabel(); }
    static QWidget* Header(PopoutWindow& w) { return w.header_->Widget(); }
    static QWidget* Body(PopoutWindow& w) { return w.body_; }
    static QVBoxLayout* BodyLayout(PopoutWindow& w) { return w.bodyLayout_; }
    static QPoint RememberedPosition(PopoutWindow& w) { return w.rememberedPosition_; }
    static bool SettleTimerActive(PopoutWindow& w) { return w.settleTimer_.isActive(); }
    static bool WindowSystemMoveTimerActive(PopoutWindow& w) {
        return w.movedByWindowSystemTimer_.isActive();
    }
    static void ShowPlacementMenu(PopoutWindow& w) { w.header_->ShowPlacementMenu(); }
    // Returns the section's own vector, not a copy, so a test that changes it changes the window.
    static std::vector<ProcessRowWidgets>& ProcessRows(PopoutWindow& w) {
        return w.processes_->rows_;
    }
    static const std::vector<QuadrantTile>& Tiles(PopoutWindow& w) { return w.quadrants_->Tiles(); }
    static QGridLayout* MeterGrid(PopoutWindow& w) { return w.quadrants_->MeterGrid(); }
    static const std::vector<AuxiliaryCell>& AuxiliaryCells(PopoutWindow& w) {
        return w.quadrants_->AuxiliaryCells();
    }
    static QLabel* DiskDot(PopoutWindow& w) { return w.quadrants_->DiskDot(); }
    static PopoutCoreGridWidget* CoreGrid(PopoutWindow& w) { return w.cores_->Grid(); }
    static QWidget* CoreTile(PopoutWindow& w) { return w.cores_->Tile(); }
    static QWidget* CoreBlock(PopoutWindow& w) { return w.cores_->Block(); }
    static QWidget* ProcessTile(PopoutWindow& w) { return w.processes_->Tile(); }
    static QLabel* ProcessHeading(PopoutWindow& w) { return w.processes_->Heading(); }
    static int VisibleRows(PopoutWindow& w) { return w.processes_->VisibleRows(); }
    static void Reflow(PopoutWindow& w) { w.layout_->ReflowForSize(); }
    static void PaintFrame(PopoutWindow& w, QPainter& painter) {
        // A window without a header widget passes no rectangle, so the painter can tell that from
        // an empty one.
        QWidget* header = w.header_->Widget();
        w.painter_->PaintFrame(painter, w.size(),
                               header ? std::optional(header->geometry()) : std::nullopt);
    }
    static void AnimationTick(PopoutWindow& w) { w.AnimationTick(); }
    // Highlight strength per process id.
    static std::map<std::uint32_t, double> Highlights(PopoutWindow& w) {
        // Keyed by pid alone: if several highlight keys share a pid, the one iterated last gives
        // the strength.
        std::map<std::uint32_t, double> strengths;
        for (const auto& [key, highlight] : w.processes_->highlights_)
            strengths[key.pid] = highlight.strength;
        return strengths;
    }
};

namespace test_support {

// The skins the program ships, without any of the user's.
inline PopoutSkinCatalog ShippedSkins() {
    return BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), QString());
}

// The catalogue is a temporary, so the skin is copied out before the statement ends and Find's
// pointer dies. An unknown id gives Find's fallback skin, not a failure.
inline LinuxPopoutSkin ShippedSkin(const std::string& id) { return *ShippedSkins().Find(id); }

// Fills only the description; everything else stays as a default LinuxPopoutSkin has it.
inline LinuxPopoutSkin SkinFrom(core::PopoutSkin description) {
    LinuxPopoutSkin skin;
    skin.skin = std::move(description);
    return skin;
}

// The design scale for one test, put back afterwards.
class ScopedDesignScale {
  public:
    // The old scale is saved in the initializer, before the body overwrites it; nested scopes then
    // unwind in reverse and end at the first value.
    explicit ScopedDesignScale(double scale) : saved_(CurrentDesignMetrics().uiScale) {
        CurrentDesignMetrics().uiScale = scale;
    }
    ~ScopedDesignScale() { CurrentDesignMetrics().uiScale = saved_; }

  private:
    double saved_;
};

}  // namespace test_support
}  // namespace kavo::host::linux_client
