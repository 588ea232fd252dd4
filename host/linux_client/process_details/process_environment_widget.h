#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kavo::host::linux_client {

// One variable of a process's environment as the inspector lists it.
struct EnvironmentEntry {
    std::int32_t index = 0;  // position in the process's environment block
    QString name;            // before the first "="
    QString value;           // after the first "="
    QString line;            // the whole entry
};

std::vector<EnvironmentEntry> ParseEnvironmentEntries(const QStringList& lines);

// The inspector's environment section: a filter, a Copy button and a two-column table, or a
// message while the variables are loading or cannot be shown.
class ProcessEnvironmentWidget : public QWidget {
  public:
    ProcessEnvironmentWidget(QWidget* parent, const QString& noneText, const QString& copyText,
                             const QString& valueHeader, const QString& variableHeader,
                             const QString& filterPlaceholder);
    ~ProcessEnvironmentWidget() override;

    void ShowMessage(const QString& text);
    // Shows `entries`, filtered by the filter field's current text.
    void ShowEntries(std::vector<EnvironmentEntry> entries);
    void ApplyFilter();
    void CopyEntries();

    QLineEdit* FilterEdit() const { return filterEdit; }
    QPushButton* CopyButton() const { return copyButton; }
    QTableWidget* Table() const { return table; }
    QLabel* MessageLabel() const { return messageLabel; }
    const std::vector<EnvironmentEntry>& ShownEntries() const { return shownEntries; }

  private:
    QString noneText;
    QLineEdit* filterEdit = nullptr;
    QPushButton* copyButton = nullptr;
    QTableWidget* table = nullptr;
    QLabel* messageLabel = nullptr;
    std::vector<EnvironmentEntry> entries;
    std::vector<EnvironmentEntry> shownEntries;
};

}  // namespace kavo::host::linux_client
