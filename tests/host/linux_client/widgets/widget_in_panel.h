#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

namespace kavo::host::linux_client::test_support {

// A container of a type of its own: a widget in it does not know what it draws, so it stays
// see-through there.
class DrawingContainer : public QWidget {
  public:
    using QWidget::QWidget;
};

// A widget whose own ground is see-through, in a plain (known) or a drawing container on a
// panel's solid `ground` with a rounded border, as the light appearance's style sheet makes
// them.
struct WidgetInPanel {
    WidgetInPanel(QWidget* placed, bool knownContainer, const QString& ground, QSize size)
        : widget(placed) {
        window.setStyleSheet(
            QStringLiteral("QWidget { background: transparent; } .QWidget { background: none; } "
                           "QWidget[kavoPainted=\"true\"] { background: transparent; } "
                           "#Panel { background: %1; border: 1px solid #666666; "
                           "border-radius: 8px; }")
                .arg(ground));
        window.resize(size);
        auto* outer = new QVBoxLayout(&window);
        panel = new QFrame;
        panel->setObjectName(QStringLiteral("Panel"));
        outer->addWidget(panel);
        auto* panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(14, 12, 14, 12);
        QWidget* container = knownContainer ? new QWidget : new DrawingContainer;
        panelLayout->addWidget(container);
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
    }
    // The panel as drawn once the widget settled on how it paints.
    QImage Grab() {
        panel->grab();
        QCoreApplication::processEvents();
        return panel->grab().toImage();
    }
    QWidget window;
    QFrame* panel = nullptr;
    QWidget* widget = nullptr;
};

}  // namespace kavo::host::linux_client::test_support
