#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/model/process_snapshot.h"
#include "core/skin/popout_skin.h"
#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/popout_surfaces.h"

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// The popout's top processes: a heading, one clickable row per process, and the green glow of
// a process that moved in the list or the red one of a process that ended.
namespace kavo::host::linux_client {

class PopoutPointer;

// One process row of the process section and the glow state animated on it.
struct ProcessRowWidgets {
    PopoutActionSurface* surface = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* valueLabel = nullptr;
    std::function<void(const QColor&)> setGlow;
    core::ProcessKey key;
    bool hasKey = false;
    bool exited = false;
    double exitFade = 0.0;
    std::int64_t changedAtMs = 0;
    // The glow last handed to `setGlow`: 0 none, -1 hand over the next one whatever it is.
    std::int64_t lastGlowRgba = -1;
};

// What the section asks of the window around it; both are set by the window.
struct PopoutProcessLinks {
    // A row was activated with its process, or the heading with none.
    std::function<void(const std::optional<core::ProcessKey>&)> showProcess;
    // The rows were filled again; the glow clock looks at them anew.
    std::function<void()> rowsFilled;
};

class PopoutProcessSection {
  public:
    // `skin` belongs to the window and `pointer` runs the rows' clicks; both outlive the section.
    PopoutProcessSection(const core::PopoutSkin* skin, PopoutPointer* pointer, int rowCount,
                         PopoutProcessLinks links);

    // Builds the tile with its heading, divider and first rows into `body`.
    void Build(QWidget* parent, QVBoxLayout* body, const TileBackdrop& backdrop);
    void EnsureRows(int count);
    // The resizable layout shows the first `count` rows and the tile only when there is one.
    void ShowRows(int count);
    void SetVisibleRows(int count) { visibleRows_ = count; }
    // A readout's rows: the glows of the ranks that moved, then the rows kept to fill from.
    void TakeRows(const std::vector<PopoutProcessRow>& rows, std::int64_t now);
    // With `force` every row's exit mark is taken again, not only a row's whose process changed.
    void Populate(bool force);
    // The heading, the CPU heading, the divider and the rows in the skin's look.
    void Style();
    // Paints each row's glow as it stands at `now`; returns how long until one changes again,
    // none while no row glows.
    std::optional<std::int64_t> AnimateRows(std::int64_t now);
    // The next step hands every glow over again, in new display colours.
    void ForgetGlows();
    // False when unchanged; turning the glows off drops what moved.
    bool SetAnimationsEnabled(bool on);

    int RowCount() const { return rowCount_; }
    int VisibleRows() const { return visibleRows_; }
    int VisibleRowCount() const;
    std::size_t ReadoutRowCount() const { return readoutRows_.size(); }
    const std::vector<ProcessRowWidgets>& Rows() const { return rows_; }
    QWidget* Tile() const { return tile_; }
    QVBoxLayout* Layout() const { return layout_; }
    QWidget* HeadingRow() const { return headingRow_; }
    QFrame* Divider() const { return divider_; }
    QLabel* Heading() const { return heading_; }

  private:
    friend class PopoutWindowTestPeer;

    struct Highlight {
        double strength = 0.0;
        std::int64_t stampMs = 0;
    };

    void AppendRow();
    void SetHeading(int shown);
    void UpdateRankHighlights(const std::vector<PopoutProcessRow>& rows, std::int64_t now);
    QColor RowGlowAt(const ProcessRowWidgets& row, std::int64_t now) const;
    void SetRowHighlight(ProcessRowWidgets& row, const QColor& color);

    const core::PopoutSkin* skin_;
    PopoutPointer* pointer_;
    PopoutProcessLinks links_;
    int rowCount_;
    int visibleRows_;
    bool animationsEnabled_ = true;

    SkinTile* tile_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* cpuHeading_ = nullptr;
    QWidget* headingRow_ = nullptr;
    QFrame* divider_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    std::vector<ProcessRowWidgets> rows_;
    std::vector<PopoutProcessRow> readoutRows_;
    std::int64_t lastReadoutMs_ = 0;

    std::map<core::ProcessKey, int, core::ProcessKeyLess> previousRanks_;
    bool ranksKnown_ = false;
    std::map<core::ProcessKey, Highlight, core::ProcessKeyLess> highlights_;
};

}  // namespace kavo::host::linux_client
