#include "host/linux_client/widgets/accessibility_factory.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/accessible_press.h"
#include "host/linux_client/widgets/cell_grid_accessible.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/named_choice_accessible.h"
#include "host/linux_client/widgets/percent_value_interface.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/ranked_list_accessible.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {

AccessibilityChangeHook CellGridValuesChangedHook = nullptr;
AccessibilityChangeHook RankedListChangedHook = nullptr;

namespace {

bool FactoryFlag(const QObject* object, const char* property) {
    return object->property(property).toBool();
}

// The press action first, then what Qt offers any widget (such as taking the focus).
QStringList ActionNamesWithPress(const QWidget* widget, QStringList names) {
    if (AccessiblePressRole(widget)) names.prepend(QAccessibleActionInterface::pressAction());
    return names;
}

// True when the name was the press action and the widget had one to run.
bool DoPressAction(QWidget* widget, const QString& name) {
    return name == QAccessibleActionInterface::pressAction() && RunAccessiblePress(widget);
}

// A clickable card or a one-link label: a button or a link that can be pressed, named by its
// accessible name and described by its accessible description.
class AccessiblePressable : public QAccessibleWidget {
  public:
    AccessiblePressable(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override {
        return ActionNamesWithPress(widget(), QAccessibleWidget::actionNames());
    }
    void doAction(const QString& name) override {
        if (!DoPressAction(widget(), name)) QAccessibleWidget::doAction(name);
    }
};

// A label whose tool tip is its text wrapped in markup so that it shows literally (a label cut to
// fit, a label of outside text): the name is the whole text, and neither the markup nor a
// description that only repeats the name is read.
class AccessiblePlainTipLabel : public QAccessibleWidget {
  public:
    explicit AccessiblePlainTipLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (kind) {
            case QAccessible::Name:
                return Name(*label);
            case QAccessible::Description: {
                const QString description = label->accessibleDescription();
                return description == Name(*label) ? QString() : description;
            }
            default:
                return QAccessibleWidget::text(kind);
        }
    }

  private:
    static QString Name(const QLabel& label) {
        if (!label.accessibleName().isEmpty()) return label.accessibleName();
        if (const auto* elided = dynamic_cast<const ElidedLabel*>(&label))
            return elided->FullText();
        return ShownLabelText(label);
    }
};

class AccessibleVfdMeter : public QAccessibleWidget, public PercentValueInterface {
  public:
    explicit AccessibleVfdMeter(VfdMeterWidget* meter)
        : QAccessibleWidget(meter, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text kind) const override {
        const VfdMeterWidget* meter = Meter();
        switch (kind) {
            case QAccessible::Name: {
                const QString name = meter->accessibleName();
                return name.isEmpty() ? meter->Title() : name;
            }
            case QAccessible::Description: {
                const QString description = meter->accessibleDescription();
                return description.isEmpty() ? ValueTextOrUnavailable(meter->ValueText())
                                             : description;
            }
            case QAccessible::Value:
                return ValueTextOrUnavailable(meter->ValueText());
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A meter on a clickable card can be pressed like the card.
    QStringList actionNames() const override {
        return ActionNamesWithPress(widget(), QAccessibleWidget::actionNames());
    }
    void doAction(const QString& name) override {
        if (!DoPressAction(widget(), name)) QAccessibleWidget::doAction(name);
    }

  private:
    std::optional<double> Percent() const override { return Meter()->Value(); }
    const VfdMeterWidget* Meter() const { return static_cast<const VfdMeterWidget*>(widget()); }
};

class AccessibleVfdReadout : public QAccessibleWidget {
  public:
    explicit AccessibleVfdReadout(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        const QString shown = label->text();
        // An empty label reads as empty; only a shown placeholder reads as unavailable.
        const QString spoken = shown.isEmpty() ? QString() : ValueTextOrUnavailable(shown);
        switch (kind) {
            case QAccessible::Name: {
                const QString name = label->accessibleName();
                return name.isEmpty() ? label->property("vfdTitle").toString() : name;
            }
            case QAccessible::Description: {
                const QString description = label->accessibleDescription();
                return description.isEmpty() ? spoken : description;
            }
            case QAccessible::Value:
                return spoken;
            default:
                return QAccessibleWidget::text(kind);
        }
    }
};

class AccessibleGraph : public QAccessibleWidget {
  public:
    explicit AccessibleGraph(GraphWidget* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override {
        const auto* graph = static_cast<const GraphWidget*>(widget());
        if (kind == QAccessible::Value) return graph->AccessibleSummary();
        if (kind == QAccessible::Description) {
            const QString own = graph->accessibleDescription();
            return own.isEmpty() ? graph->AccessibleSummary() : own;
        }
        return QAccessibleWidget::text(kind);
    }
};

class AccessibleChartWidget : public QAccessibleWidget {
  public:
    explicit AccessibleChartWidget(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return widget()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

QAccessibleInterface* CreateAccessibleInterface(const QString& key, QObject* object) {
    if (!object) return nullptr;
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        // These two look past the key, so they catch a widget at the first key Qt tries.
        if (FactoryFlag(widget, "kavoAccessibleRanked")) return CreateAccessibleRankedList(widget);
        if (dynamic_cast<AccessibleCellGrid*>(widget))
            return CreateAccessibleCellGridWidget(widget);
        // A meter keeps its value when it can be pressed; any other pressable widget is what
        // its press makes it, caught at the first key too.
        if (const auto role = AccessiblePressRole(widget)) {
            if (auto* meter = dynamic_cast<VfdMeterWidget*>(widget))
                return new AccessibleVfdMeter(meter);
            return new AccessiblePressable(widget, *role);
        }
    }
    if (key == QLatin1String("QComboBox")) {
        auto* box = qobject_cast<QComboBox*>(object);
        if (box && !box->isEditable()) return CreateAccessibleNamedChoice(box);
        return nullptr;
    }
    if (key == QLatin1String("QLabel")) {
        auto* label = qobject_cast<QLabel*>(object);
        if (label && FactoryFlag(label, "kavoVfdReadout")) return new AccessibleVfdReadout(label);
        if (label &&
            (dynamic_cast<ElidedLabel*>(label) || FactoryFlag(label, kPlainToolTipLabelProperty)))
            return new AccessiblePlainTipLabel(label);
        return nullptr;
    }
    if (key == QLatin1String("QWidget")) {
        if (auto* meter = dynamic_cast<VfdMeterWidget*>(object))
            return new AccessibleVfdMeter(meter);
        if (auto* graph = dynamic_cast<GraphWidget*>(object)) return new AccessibleGraph(graph);
        if (object->isWidgetType() && FactoryFlag(object, "kavoAccessibleChart"))
            return new AccessibleChartWidget(static_cast<QWidget*>(object));
    }
    return nullptr;
}

void InstallAccessibilityFactory() {
    QAccessible::installFactory(&CreateAccessibleInterface);
    CellGridValuesChangedHook = &NotifyCellGridValuesChanged;
    RankedListChangedHook = &NotifyRankedListChanged;
}

}  // namespace kavo::host::linux_client
