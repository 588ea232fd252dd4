#pragma once

#include <QPoint>

namespace kavo::host::linux_client {

class ProcessesPage;

// The Processes table's columns: default widths that follow the text size, and the hidden
// columns and widths the user chose, kept in their own settings fields.
class ProcessColumns {
  public:
    explicit ProcessColumns(ProcessesPage& page) : page_(page) {}

    // The width a column takes until the user sizes it: its design width at the current text
    // size, widened to its header and its widest value.
    int DefaultColumnWidth(int column) const;
    void ApplyDefaultColumnWidths();
    void RestoreColumns();
    void ShowColumnMenu(QPoint position);
    void SetColumnHidden(int column, bool hidden);
    void SaveColumnWidth(int logicalIndex, int oldSize, int newSize);

  private:
    ProcessesPage& page_;
    // Set while the program itself resizes or hides sections, so no width is stored for it.
    bool columnsRestoring_ = false;
};

}  // namespace kavo::host::linux_client
