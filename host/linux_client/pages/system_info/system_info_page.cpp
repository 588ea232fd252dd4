/*
 * Builds the widgets of the System Info page and answers what the user does with them. A category
 * list on the left drives ShowCategory, which fills the tree on the right, while the refresh half
 * of the class renews the catalogue behind both. The tree's signals keep expandedKeys_ in step
 * with the groups the user opens and closes, except while filling_ marks a rebuild. The context
 * menu turns the shown category or the whole catalogue into text lines, which go to the clipboard
 * or through Export to a file.
 */
#include "host/linux_client/pages/system_info/system_info_page.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/system_info/system_info_export.h"
#include "host/linux_client/pages/system_info/system_info_tree.h"
#include "host/linux_client/widgets/clipboard.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

// Scales a design length to the current interface scale and rounds to the nearest pixel: at a
// scale of 1.25, 190 gives 237.5 and so 238, and 280 gives 350.
int DesignPixels(double pixels) {
    return int(std::lround(pixels * CurrentDesignMetrics().uiScale));
}

// Hands every event of the object it watches to `handle`, which says whether it took it.
class TreeEventWatcher final : public QObject {
  public:
    explicit TreeEventWatcher(std::function<bool(QEvent*)> handle) : handle_(std::move(handle)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A true result from handle_ ends the event here and the watched object never sees it;
        // false passes it on as usual.
        return handle_(event) || QObject::eventFilter(watched, event);
    }

  private:
    std::function<bool(QEvent*)> handle_;
};

}  // namespace

// Without a requested category the pending id is empty. It then matches no category, and
// RebuildCategoryList falls back to the first one in the catalogue.
SystemInfoPage::SystemInfoPage(PageContext context, std::optional<QString> category)
    : context_(std::move(context)), pendingCategory_(category.value_or(QString())) {}

SystemInfoPage::~SystemInfoPage() = default;

int SystemInfoPage::Index() const { return kSystemInfoPage; }

// Lets a live sample of an automated run refresh the page while another page is current. Other
// passes leave at the first test.
void SystemInfoPage::TakeSample(const PageSample& pass) {
    // While current, the pass refreshes the page as any other.
    if (!pass.live || !pass.automation || pass.Current(Index())) return;
    pass.Note(Refreshed::SystemInfoForAutomation);
    RefreshForAutomation(pass.displayed);
}

// Creates the views without filling them; their content comes from Refresh. The splitter has no
// parent yet, so the caller takes it over, and the list, heading and tree live and die with it
// through Qt's parent chain. The member pointers do not own them.
QWidget* SystemInfoPage::Build() {
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);

    categoryList_ = new FocusEventsView<QListWidget>(splitter);
    categoryList_->setObjectName(QStringLiteral("CategoryList"));
    categoryList_->setAccessibleName(QMainWindow::tr("System information categories"));
    categoryList_->setMinimumWidth(DesignPixels(190));
    categoryList_->setMaximumWidth(DesignPixels(280));
    QObject::connect(categoryList_, &QListWidget::currentItemChanged, &lifetime_,
                     [this](QListWidgetItem* current) {
                         // The current item is null when the list loses its last one, so it is
                         // tested before its id is read.
                         if (current) ShowCategory(current->data(Qt::UserRole).toString());
                     });

    auto* right = new QWidget(splitter);
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(16, 4, 16, 16);
    layout->setSpacing(10);

    const QString title = QMainWindow::tr("System Info");
    heading_ = new ElidedLabel(QString(), right);
    // The Ignored policy keeps a long title from forcing the pane wider; the label takes the width
    // it is given.
    heading_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    heading_->setForegroundRole(QPalette::WindowText);
    QFont heading = QApplication::font();
    if (heading.family() != u"Michroma") heading.setWeight(QFont::DemiBold);
    heading.setPointSizeF(20 * CurrentDesignMetrics().uiScale);
    heading_->setFont(heading);
    heading_->setProperty("kavoDisplayHeading", 20);
    heading_->setFixedHeight(QFontMetrics(heading).height());
    heading_->SetFullText(title);
    layout->addWidget(heading_);

    tree_ = new FocusEventsView<QTreeWidget>(right);
    tree_->setObjectName(QStringLiteral("SystemInfoTree"));
    tree_->setAccessibleName(QMainWindow::tr("System information"));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({QMainWindow::tr("Property"), QMainWindow::tr("Value")});
    ConfigureWrappedTreeView(tree_);
    viewportWatcher_ = std::make_unique<TreeEventWatcher>([this](QEvent* event) {
        // The watcher looks on and returns false, so the viewport still handles its own resize. It
        // sits on the viewport rather than the tree because FitTreeColumn measures the viewport's
        // width.
        if (event->type() == QEvent::Resize) FitTreeColumn();
        return false;
    });
    tree_->viewport()->installEventFilter(viewportWatcher_.get());
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree_, &QWidget::customContextMenuRequested, &lifetime_,
                     [this](const QPoint& position) { ShowContextMenu(position); });
    QObject::connect(tree_, &QTreeWidget::itemExpanded, &lifetime_, [this](QTreeWidgetItem* item) {
        // The key is the one FillSystemInfoTree stored, such as "0/processor" for the first row of
        // that category. During a rebuild the signal comes from the code and not the user, and the
        // set is being read, so it must not change.
        if (!filling_) expandedKeys_.insert(item->data(0, Qt::UserRole).toString());
    });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, &lifetime_, [this](QTreeWidgetItem* item) {
        if (!filling_) expandedKeys_.erase(item->data(0, Qt::UserRole).toString());
    });
    layout->addWidget(tree_, 1);

    // Pane 1 is the right one, added second, so extra width goes to the tree.
    splitter->setStretchFactor(1, 1);
    return splitter;
}

void SystemInfoPage::ShowContextMenu(const QPoint& position) {
    if (!tree_) return;
    const QString texts[5] = {QMainWindow::tr("Copy"), QMainWindow::tr("Copy section"),
                              QMainWindow::tr("Copy all"), QMainWindow::tr("Export category\u2026"),
                              QMainWindow::tr("Export all system information\u2026")};
    QWidget* parent = context_.dialogParent ? context_.dialogParent : tree_;
    const TreeMenuChoice choice =
        ExecTreeContextMenu(parent, tree_, position, texts, context_.execMenu);
    // Choices 1 and 2 copy and choices 3 and 4 export. Choice 4 reads catalog_ and not the tree,
    // so it covers the categories that are not on screen. Any other number, as when nothing was
    // picked, does nothing.
    switch (choice.choice) {
        case 1:
            CopyTextToClipboard(choice.itemLines.join(u'\n'));
            break;
        case 2:
            CopyTextToClipboard(ShownCategoryLines().join(u'\n'));
            break;
        case 3:
            Export(ShownCategoryLines());
            break;
        case 4:
            Export(SystemInfoCatalogLines(catalog_));
            break;
        default:
            break;
    }
}

QStringList SystemInfoPage::ShownCategoryLines() const {
    QStringList lines;
    if (!tree_) return lines;
    // FullText gives the whole title even where the label shows it shortened. Title first and rows
    // from depth 1 is the same layout SystemInfoCatalogLines gives each category, so both exports
    // look alike.
    lines.append(heading_ ? heading_->FullText() : QString());
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        AppendTreeItemText(lines, tree_->topLevelItem(i), 1);
    return lines;
}

void SystemInfoPage::Export(const QStringList& lines) {
    // The contents are put together before the path is asked for, so the file holds the facts and
    // the time of the moment the export was chosen, even if new samples arrive while the dialog is
    // open.
    const QByteArray contents = SystemInfoExportContents(lines, QDateTime::currentDateTimeUtc());
    QWidget* parent = context_.dialogParent;
    const QString caption = QMainWindow::tr("Export System Information");
    const QString proposed = SystemInfoExportProposedPath();
    const QString filter = QMainWindow::tr("Text files (*.txt)");
    const QString path = context_.chooseSavePath
                             ? context_.chooseSavePath(caption, proposed, filter)
                             : QFileDialog::getSaveFileName(parent, caption, proposed, filter);
    // An empty path means the dialog was cancelled, which is no error and is passed over in
    // silence.
    if (path.isEmpty()) return;
    const QString error = WriteSystemInfoExport(path, contents);
    if (error.isEmpty()) {
        if (context_.showStatus) context_.showStatus(QObject::tr("Saved %1").arg(path));
        return;
    }
    // The ask hook may be unset, like chooseSavePath and showStatus above; a plain message box
    // then takes its place, so a failed export is reported either way.
    if (context_.ask) {
        context_.ask(PromptKind::warning, QMainWindow::tr("Export failed"), error);
    } else {
        ShowPlainMessageBox(parent, QMessageBox::Warning, QMainWindow::tr("Export failed"), error);
    }
}

void SystemInfoPage::ExpandAll() {
    if (tree_) tree_->expandAll();
}

}  // namespace kavo::host::linux_client
