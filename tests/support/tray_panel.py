#!/usr/bin/python3
"""The panel side of the notification-area tests, on the session bus.

watcher-setup          gives the dbusmock StatusNotifierWatcher its properties and methods
items                  prints one line per live item: service, tooltip title, then the 16-pixel
                       IconPixmap as hex ARGB words (empty when the item has none)
activate SERVICE       calls the item's Activate, as a left click on the icon does
click SERVICE LABEL    clicks the menu entry with that label through com.canonical.dbusmenu
"""

import sys

import dbus

WATCHER = ('org.kde.StatusNotifierWatcher', '/StatusNotifierWatcher')
ITEM_IFACE = 'org.kde.StatusNotifierItem'
PROPS = 'org.freedesktop.DBus.Properties'


def watcher_setup(bus):
    mock = dbus.Interface(bus.get_object(*WATCHER), 'org.freedesktop.DBus.Mock')
    mock.AddProperties('org.kde.StatusNotifierWatcher', {
        'IsStatusNotifierHostRegistered': dbus.Boolean(True),
        'ProtocolVersion': dbus.Int32(0),
        'RegisteredStatusNotifierItems': dbus.Array([], signature='s'),
    })
    mock.AddMethod('org.kde.StatusNotifierWatcher', 'RegisterStatusNotifierItem', 's', '', '')
    mock.AddMethod('org.kde.StatusNotifierWatcher', 'RegisterStatusNotifierHost', 's', '', '')


def registered(bus, sender_hint=None):
    mock = dbus.Interface(bus.get_object(*WATCHER), 'org.freedesktop.DBus.Mock')
    seen = []
    for _, args in mock.GetMethodCalls('RegisterStatusNotifierItem'):
        name = str(args[0])
        if name not in seen:
            seen.append(name)
    return seen


def item_path(name):
    # An item may register by bus name alone or by a path on the caller's connection.
    if name.startswith('/'):
        return None, name
    return name, '/StatusNotifierItem'


def items(bus):
    dbus_iface = dbus.Interface(bus.get_object('org.freedesktop.DBus', '/org/freedesktop/DBus'),
                                'org.freedesktop.DBus')
    for name in registered(bus):
        service, path = item_path(name)
        if service is None or not dbus_iface.NameHasOwner(service):
            continue
        props = dbus.Interface(bus.get_object(service, path), PROPS)
        try:
            tooltip = props.Get(ITEM_IFACE, 'ToolTip')
            pixmaps = props.Get(ITEM_IFACE, 'IconPixmap')
        except dbus.DBusException:
            continue
        words = ''
        for width, height, data in pixmaps:
            if width == 16 and height == 16:
                raw = bytes(data)
                words = ''.join('%02x%02x%02x%02x' % tuple(raw[i:i + 4])
                                for i in range(0, len(raw), 4))
        print('%s\t%s\t%s' % (service, str(tooltip[2]), words), flush=True)


def activate(bus, service):
    item = dbus.Interface(bus.get_object(service, '/StatusNotifierItem'), ITEM_IFACE)
    item.Activate(dbus.Int32(0), dbus.Int32(0))


def find_entry(layout, label):
    entry_id, properties, children = layout
    if str(properties.get('label', '')).replace('&', '') == label:
        return int(entry_id)
    for child in children:
        found = find_entry(child, label)
        if found is not None:
            return found
    return None


def click(bus, service, label):
    props = dbus.Interface(bus.get_object(service, '/StatusNotifierItem'), PROPS)
    menu_path = props.Get(ITEM_IFACE, 'Menu')
    menu = dbus.Interface(bus.get_object(service, menu_path), 'com.canonical.dbusmenu')
    menu.AboutToShow(dbus.Int32(0))
    _, layout = menu.GetLayout(dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature='s'))
    entry = find_entry(layout, label)
    if entry is None:
        sys.exit('no menu entry ' + label)
    menu.Event(dbus.Int32(entry), 'clicked', dbus.Int32(0, variant_level=1), dbus.UInt32(0))


def main():
    bus = dbus.SessionBus()
    command = sys.argv[1]
    if command == 'watcher-setup':
        watcher_setup(bus)
    elif command == 'items':
        items(bus)
    elif command == 'activate':
        activate(bus, sys.argv[2])
    elif command == 'click':
        click(bus, sys.argv[2], sys.argv[3])
    else:
        sys.exit('unknown command ' + command)


if __name__ == '__main__':
    main()
