#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace kavo::test {

// Answers every lookup with "<context>|<source>", so a test sees the context a text is really
// looked up in: a table marked for one context and translated in another shows the wrong tag.
class ContextTaggingTranslator : public QTranslator {
  public:
    ContextTaggingTranslator() { QCoreApplication::installTranslator(this); }
    ~ContextTaggingTranslator() override { QCoreApplication::removeTranslator(this); }
    ContextTaggingTranslator(const ContextTaggingTranslator&) = delete;
    ContextTaggingTranslator& operator=(const ContextTaggingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int n = -1) const override {
        QString text = QString::fromUtf8(sourceText);
        if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
        return QString::fromUtf8(context) + u'|' + text;
    }
};

}  // namespace kavo::test
