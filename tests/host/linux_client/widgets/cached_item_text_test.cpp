/*
 * Compares table cell text painted from a cache with what the widget style paints, and checks how
 * figures are shortened to fit a column. Fixture builds the style option a delegate would use; the
 * tests paint it once through the style and twice through CachedItemText, then compare the pixels.
 * Handles() screens an option beforehand, Paint() may still decline and says so in its result, and
 * PaintItem() is expected to give a finished cell in either case. A paint device that only counts
 * font changes checks the cost of drawing. The ElideFigure tests need no view, only the metrics of
 * the application font.
 */
#include "host/linux_client/widgets/cached_item_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include "tests/host/linux_client/support/item_pixels.h"

namespace kavo::host::linux_client {
namespace {

// initViewItemOption() is protected in the view, so a subclass has to hand out the option, with
// the view's font, palette and wrapping filled in.
class OptionView : public QTableView {
  public:
    QStyleOptionViewItem Option() const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

// Makes the protected initStyleOption() callable, so the tests fill an option by the same steps as
// the standard delegate.
class FillingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::initStyleOption;
};

struct Fixture {
    // The view is not shown here, so ensurePolished() has to apply the style sheet; without it the
    // options would be filled before the sheet's colours take effect.
    Fixture() {
        // As the window's style sheet styles its tables: a ground and a translucent selection.
        view.setStyleSheet(QStringLiteral(
            "QTableView { border: none; background: white; "
            "selection-background-color: rgba(0, 122, 255, 55); selection-color: black; }"));
        view.setModel(&model);
        view.ensurePolished();
    }
    // The option the standard delegate would paint the only cell with.
    QStyleOptionViewItem Filled(QStandardItem* item, int width, QStyle::State extra = {}) {
        // The model owns the item and deletes the one it replaces, so an item pointer is good only
        // until the next call. Options made earlier stay usable because they hold their own copies
        // of the text, font and brushes.
        model.setItem(0, 0, item);
        QStyleOptionViewItem option = view.Option();
        option.rect = QRect(0, 0, width, 26);
        option.state |= QStyle::State_Enabled | QStyle::State_Active | extra;
        // A focused cell is one that Handles() turns down, so focus is cleared to keep it from
        // deciding the result.
        option.state &= ~QStyle::State_HasFocus;
        delegate.initStyleOption(&option, model.index(0, 0));
        return option;
    }
    // The model is declared before the view, so it is destroyed after the view that refers to it.
    QStandardItemModel model{1, 1};
    OptionView view;
    FillingDelegate delegate;
};

QStandardItem* Item(const QString& text, int alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QStandardItem(text);
    item->setData(alignment, Qt::TextAlignmentRole);
    return item;
}

TEST(CachedItemText, PaintsAsTheStyleUnderAStyleSheet) {
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    struct Case {
        const char* name;
        QStyleOptionViewItem option;
        bool fits;
    };
    // Tables wrap words unless told not to; text that fits on a line wraps nowhere.
    for (const bool wordWrap : {true, false}) {
        Fixture f;
        // Set before any option is filled, because each option records the wrapping at that
        // moment.
        f.view.setWordWrap(wordWrap);
        QStandardItem* grounded = Item(QStringLiteral("4.2 MB/s"), right);
        grounded->setData(QColor(255, 180, 0, 140), Qt::BackgroundRole);
        QStandardItem* muted = Item(QStringLiteral("firefox"));
        muted->setData(QColor(150, 150, 150), Qt::ForegroundRole);
        std::vector<Case> cases;
        cases.push_back({"plain", f.Filled(Item(QStringLiteral("systemd")), 140), true});
        cases.push_back({"right", f.Filled(Item(QStringLiteral("12.5 MB"), right), 95), true});
        cases.push_back({"elided",
                         f.Filled(Item(QStringLiteral("/usr/bin/a-long-command --flag")), 80),
                         false});
        cases.push_back(
            {"elided right", f.Filled(Item(QStringLiteral("123456789 KB"), right), 45), false});
        cases.push_back({"selected",
                         f.Filled(Item(QStringLiteral("bash")), 100, QStyle::State_Selected),
                         true});
        cases.push_back({"ground", f.Filled(grounded, 90), true});
        cases.push_back({"foreground", f.Filled(muted, 100), true});
        // The view marks alternate rows while painting, not the delegate while filling the option,
        // so the flag is added by hand.
        QStyleOptionViewItem alternate = f.Filled(Item(QStringLiteral("cron")), 100);
        alternate.features |= QStyleOptionViewItem::Alternate;
        cases.push_back({"alternate row", alternate, true});

        // One cache serves all the cases, so text kept for one cell would show up as a difference
        // if it were used for another.
        CachedItemText cache;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (wordWrap ? ", word wrap" : ""));
            // Handles() accepts the texts that are too long as well; whether they can be drawn is
            // settled only in Paint(), so a caller has to look at both.
            ASSERT_TRUE(CachedItemText::Handles(c.option));
            const auto expected = test::PaintOnGround(c.option.rect.size(), [&](QPainter& p) {
                f.view.style()->drawControl(QStyle::CE_ItemViewItem, &c.option, &p, &f.view);
            });
            // Twice: the second paint draws the kept text.
            for (int pass = 0; pass < 2; ++pass) {
                bool painted = false;
                const auto actual = test::PaintOnGround(c.option.rect.size(), [&](QPainter& p) {
                    painted = cache.Paint(&p, c.option);
                });
                // Only text that is too long in a wrapping table is declined, since the style
                // would break it into lines. The "elided" case at 80 px is refused with word wrap
                // on and painted with it off.
                EXPECT_EQ(painted, !wordWrap || c.fits);
                if (!painted) {
                    // The style paints the cell after a refusal, so anything already drawn would
                    // lie under its text.
                    EXPECT_TRUE(actual.ink.isNull()) << "nothing drawn when it declines";
                    continue;
                }
                // Cached text may differ from the style's in a few edge pixels, so up to 6 are
                // allowed, while the inked area must still match to within a pixel.
                EXPECT_LE(test::DifferingPixels(expected.image, actual.image), 6);
                EXPECT_TRUE(test::InkWithinAPixel(expected.ink, actual.ink));
            }
        }
    }
}

// Names in Chinese take their glyphs from a fallback font, which only the style's own layout
// places as the style does: such text, whole or elided, is left to the style.
TEST(CachedItemText, PaintsTextNeedingAFallbackFontAsTheStyleDoes) {
    Fixture f;
    // Without wrapping, the width gives no reason to decline, so the fallback font alone decides
    // the outcome.
    f.view.setWordWrap(false);
    const std::pair<const char*, QStyleOptionViewItem> cases[] = {
        {"whole", f.Filled(Item(QStringLiteral("漢字 helper")), 140)},
        {"elided", f.Filled(Item(QStringLiteral("/usr/bin/漢字-a-long-command --flag")), 90)},
        {"right",
         f.Filled(Item(QStringLiteral("12.5 MB 漢字"), Qt::AlignRight | Qt::AlignVCenter), 120)},
    };
    CachedItemText cache;
    for (const auto& [name, option] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(CachedItemText::Handles(option));
        const auto expected = test::PaintOnGround(option.rect.size(), [&](QPainter& p) {
            f.view.style()->drawControl(QStyle::CE_ItemViewItem, &option, &p, &f.view);
        });
        for (int pass = 0; pass < 2; ++pass) {
            const auto actual = test::PaintOnGround(
                option.rect.size(), [&](QPainter& p) { cache.PaintItem(&p, option); });
            // Equality is exact here, with no allowance for edge pixels, because the style itself
            // is expected to draw this text. The second pass shows that the first left nothing
            // behind that changes the result.
            EXPECT_EQ(actual.image, expected.image);
        }
    }
}

TEST(CachedItemText, LeavesWhatItCannotDrawTheSameWayToTheStyle) {
    Fixture f;
    const QStyleOptionViewItem plain = f.Filled(Item(QStringLiteral("init")), 100);
    ASSERT_TRUE(CachedItemText::Handles(plain));
    // Each case changes one thing in an option just shown to be accepted, so a refusal can be put
    // down to that change alone. U+2028 breaks a line as a newline does and needs its own case,
    // since a search for '\n' would miss it.
    const std::pair<const char*, std::function<void(QStyleOptionViewItem&)>> cases[] = {
        {"icon", [](auto& o) { o.features |= QStyleOptionViewItem::HasDecoration; }},
        {"check box", [](auto& o) { o.features |= QStyleOptionViewItem::HasCheckIndicator; }},
        {"focused", [](auto& o) { o.state |= QStyle::State_HasFocus; }},
        {"centred", [](auto& o) { o.displayAlignment = Qt::AlignCenter; }},
        {"right to left", [](auto& o) { o.direction = Qt::RightToLeft; }},
        {"line break", [](auto& o) { o.text = QStringLiteral("two\nlines"); }},
        {"line separator", [](auto& o) { o.text = QStringLiteral("two") + QChar(0x2028); }},
    };
    for (const auto& [name, change] : cases) {
        QStyleOptionViewItem option = plain;
        change(option);
        EXPECT_FALSE(CachedItemText::Handles(option)) << name;
    }
}

// A device that draws nothing and counts how often the painter hands its engine a new font.
class FontCountingEngine final : public QPaintEngine {
  public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The painter calls this lazily, just before it draws, with flags for all that changed since
    // the last call. A font set and replaced before any drawing therefore counts once at most.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyFont) ++fontChanges;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The base class would turn the text into paths and draw those; the empty override stops that.
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }
    int fontChanges = 0;
};

class FontCountingDevice final : public QPaintDevice {
  public:
    // The painter must get the same engine every time, or the count would be lost. The engine is
    // mutable because this function is const.
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 400;
            case PdmHeight:
                return 200;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            // Qt expects this ratio as a scaled integer, so the bare scale factor stands for a
            // ratio of 1.
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return 1;
        }
    }
    mutable FontCountingEngine engine;
};

TEST(CachedItemText, CellsInThePaintersOwnFontSetNoFont) {
    Fixture f;
    const QStyleOptionViewItem option = f.Filled(Item(QStringLiteral("12.5 MB")), 120);
    CachedItemText text;
    FontCountingDevice device;
    QPainter painter(&device);
    painter.setFont(option.font);
    // Drawing one letter makes the painter hand over its own font now, so that change is already
    // in the count taken next.
    painter.drawText(QPointF(0, 20), QStringLiteral("x"));
    const int before = device.engine.fontChanges;
    for (int cell = 0; cell < 5; ++cell) text.PaintItem(&painter, option);
    EXPECT_EQ(device.engine.fontChanges, before);
    EXPECT_EQ(painter.font(), option.font);

    // A cell in a font of its own still gets it, and the painter gets its own back.
    QStyleOptionViewItem bold = option;
    bold.font.setBold(true);
    text.PaintItem(&painter, bold);
    // Only growth is checked, not a number, as both setting the bold font and putting the old one
    // back may count.
    EXPECT_GT(device.engine.fontChanges, before);
    EXPECT_EQ(painter.font(), option.font);
}

TEST(ElideFigure, GivesUpDecimalsThenDigitsButNeverTheUnit) {
    const QFontMetricsF metrics(QApplication::font());
    // Widths are measured in the font in use, so the cases hold whatever font the machine has. The
    // extra half pixel lets the named text fit despite rounding, but is too little for a longer
    // form.
    const auto width = [&](const char* text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text)) + 0.5;
    };
    struct Case {
        const char* text;
        qreal width;
        const char* shown;
    };
    // Decimals are rounded away, not cut: 438.8 becomes 439, and 1.50 becomes 1.5 and then 2. Only
    // when the whole number is still too wide do digits give way to an ellipsis before the unit,
    // as in 1023.9 GB to "1… GB". A width of zero gives an empty text, not an ellipsis.
    const Case cases[] = {
        {"438.8 MB", width("438.8 MB"), "438.8 MB"},
        {"438.8 MB", width("439 MB"), "439 MB"},
        {"1.50 KB/sec", width("1.5 KB/sec"), "1.5 KB/sec"},
        {"1.50 KB/sec", width("2 KB/sec"), "2 KB/sec"},
        {"12.3% (stale)", width("12% (stale)"), "12% (stale)"},
        {"1023 MB/sec", width("1\u2026 MB/sec"), "1\u2026 MB/sec"},
        {"1023.9 GB", width("1\u2026 GB"), "1\u2026 GB"},
        // Too narrow for the unit: the figure is left out whole.
        {"438.8 MB", width("\u2026"), "\u2026"},
        {"438.8 MB", 0, ""},
        // No unit, or no figure: cut at the end as item views cut text.
        {"4194304", width("41\u2026"), "41\u2026"},
        {"Access denied", width("Acc\u2026"), "Acc\u2026"},
        {"-20", width("-\u2026"), "-\u2026"},
        {"v2.5 beta", width("v2\u2026"), "v2\u2026"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString expected = QString::fromUtf8(c.shown);
        EXPECT_EQ(ElideFigure(text, metrics, c.width), expected)
            << c.text << " in " << c.width << "px";
    }
}

TEST(ElideFigure, ANoteGivesWayBeforeAnyDigit) {
    const QFontMetricsF metrics(QApplication::font());
    const auto width = [&](const char* text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text)) + 0.5;
    };
    struct Case {
        const char* text;
        qreal width;
        const char* shown;
    };
    // The note in brackets is shortened inside its brackets first, then dropped with the space
    // before it, and only then does the number lose digits. Decimals go even before the note: the
    // test above turns "12.3% (stale)" into "12% (stale)", and with less room here only "12%" is
    // left.
    const Case cases[] = {
        {"123456 (stale)", width("123456 (st\u2026)"), "123456 (st\u2026)"},
        {"123456 (stale)", width("123456 (\u2026)"), "123456 (\u2026)"},
        {"123456 (stale)", width("123456"), "123456"},
        {"12.3% (stale)", width("12%"), "12%"},
        {"1023 MB/sec (veraltet)", width("1023 MB/sec (ve\u2026)"), "1023 MB/sec (ve\u2026)"},
        {"1023 MB/sec (stale)", width("1023 MB/sec"), "1023 MB/sec"},
        // With the note gone, the digits go as for any figure, the unit kept.
        {"1023 MB/sec (stale)", width("1\u2026 MB/sec"), "1\u2026 MB/sec"},
        {"5005 (stale)", width("5\u2026"), "5\u2026"},
    };
    for (const Case& c : cases) {
        // Both sides are compared as UTF-8, so a failure prints readable text, ellipsis included.
        EXPECT_EQ(ElideFigure(QString::fromUtf8(c.text), metrics, c.width).toStdString(), c.shown)
            << c.text << " in " << c.width << "px";
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
