#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <functional>

namespace kavo::test {

// Installed for its lifetime, answers every lookup with the text marked with its context
// ("<context>|<source>" unless a test gives its own mark), so a test sees the context a text is
// really looked up in: a table marked for one context and translated in another shows the
// wrong mark, and a probe that looks a text up elsewhere than the window shows it misses it.
class ContextTaggingTranslator : public QTranslator {
  public:
    using Mark = std::function<QString(const QString& context, const QString& text, int n)>;

    explicit ContextTaggingTranslator(Mark mark = {}) : mark_(std::move(mark)) {
        QCoreApplication::installTranslator(this);
    }
    ~ContextTaggingTranslator() override { QCoreApplication::removeTranslator(this); }
    ContextTaggingTranslator(const ContextTaggingTranslator&) = delete;
    ContextTaggingTranslator& operator=(const ContextTaggingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int n = -1) const override {
        const QString text = QString::fromUtf8(sourceText);
        if (mark_) return mark_(QString::fromUtf8(context), text, n);
        return QString::fromUtf8(context) + u'|' + text;
    }

  private:
    Mark mark_;
};

}  // namespace kavo::test
