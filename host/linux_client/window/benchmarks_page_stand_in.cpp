/*
 * Builds a page with a category list on the left and a stack holding one page per category on the
 * right. A row change in the list sets the stack's index, and Return or Enter in the list clicks
 * the button found by object name on the page then shown. The page is returned without a parent,
 * so the caller has to place it in a widget that will own it.
 */
#include "host/linux_client/window/benchmarks_page_stand_in.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "host/linux_client/window/window_operation_stand_ins.h"

namespace kavo::host::linux_client {

QWidget* BuildBenchmarksPageStandIn() {
    auto* page = new QWidget;
    MarkStandIn(page);
    auto* layout = new QHBoxLayout(page);
    auto* categories = new QListWidget(page);
    categories->setObjectName(QStringLiteral("BenchmarkCategories"));
    auto* pages = new QStackedWidget(page);
    pages->setObjectName(QStringLiteral("BenchmarkPages"));
    for (const QString& title : BenchmarkCategoryTitles()) {
        categories->addItem(title);
        auto* categoryPage = new QWidget(pages);
        auto* column = new QVBoxLayout(categoryPage);
        auto* start =
            new QPushButton(QCoreApplication::translate("QMainWindow", "Start"), categoryPage);
        start->setObjectName(QStringLiteral("BenchmarkDefaultAction"));
        start->setEnabled(false);
        column->addWidget(start);
        column->addStretch(1);
        pages->addWidget(categoryPage);
    }
    // Each title adds one row and one page in the same loop turn, so row n shows page n.
    QObject::connect(categories, &QListWidget::currentRowChanged, pages,
                     &QStackedWidget::setCurrentIndex);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), categories);
        // Limits the key to the list itself, so Return pressed in another widget keeps its own
        // meaning there.
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, pages, [pages] {
            QWidget* current = pages->currentWidget();
            auto* start =
                current ? current->findChild<QPushButton*>(QStringLiteral("BenchmarkDefaultAction"))
                        : nullptr;
            // click() does nothing on a disabled button, so the keys have no effect until Start is
            // enabled.
            if (start) start->click();
        });
    }
    layout->addWidget(categories);
    layout->addWidget(pages, 1);
    return page;
}

}  // namespace kavo::host::linux_client
