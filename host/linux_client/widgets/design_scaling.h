#pragma once

#include <QString>

class QWidget;

// Widgets record their sizes in design units (pixels and points at 100 % text size) in
// "kavo…" properties; these two functions turn the records into real sizes at the current
// design scale, so a change of text size can be applied again to widgets already built.
namespace kavo::host::linux_client {

// Every "<digits>px" length above 1 scaled and rounded half away from zero; one-pixel borders,
// point sizes and everything else pass through. Returns the input as is at scale 1.
QString ScaleStyleSheetPixels(const QString& styleSheet);

// Icon size (buttons), row height (table views), font, size constraints and a font-tight
// height, each from its recorded design value; absent properties are skipped.
void ApplyDesignMetrics(QWidget* widget);

}  // namespace kavo::host::linux_client
