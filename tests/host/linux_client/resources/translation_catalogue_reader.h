/*
 * Reads a Qt Linguist .ts file into a flat list of messages in one forward pass over the XML. The
 * context name is carried along to the messages that follow it, while one entry is filled piece by
 * piece and stored when its message element closes.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace kavo::host::linux_client::testing {

// One message of a Qt Linguist catalogue.
struct CatalogueEntry {
    QString context;
    QString source;
    bool plural = false;
    bool finished = false;
    QStringList translations;  // one, or one per plural form
};

// The messages of a .ts file; obsolete and vanished ones are left out.
inline std::vector<CatalogueEntry> ReadCatalogue(const QString& path) {
    std::vector<CatalogueEntry> entries;
    QFile file(path);
    // An unreadable file gives an empty list and no error, so callers must check for that
    // themselves.
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    bool gone = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                entry = {};
                entry.context = context;
                entry.plural = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
            } else if (name == u"source") {
                entry.source = xml.readElementText();
            } else if (name == u"translation") {
                const auto type = xml.attributes().value(QLatin1StringView("type"));
                gone = type == u"obsolete" || type == u"vanished";
                entry.finished = type.isEmpty();
                // A plural message holds numerusform children here, and readElementText would
                // raise an error on child elements, so their texts are gathered in the branch
                // below.
                if (!entry.plural) entry.translations << xml.readElementText();
            } else if (name == u"numerusform") {
                entry.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (!gone) entries.push_back(entry);
            entry = {};
            gone = false;
        }
    }
    // Malformed XML also ends the loop, because atEnd() turns true on an error; the messages read
    // until then are returned.
    return entries;
}

}  // namespace kavo::host::linux_client::testing
