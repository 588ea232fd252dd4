#pragma once

#include <QLabel>
#include <QString>

namespace kavo::host::linux_client {

// A one-line label that shows as much of its full text as fits, ending in "…".
class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Sets the full text, tool tip and accessible name; nothing when the text is unchanged.
    void SetFullText(const QString& text);
    const QString& FullText() const { return fullText_; }

    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void UpdateShownText();

    QString fullText_;
};

}  // namespace kavo::host::linux_client
