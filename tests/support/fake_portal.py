#!/usr/bin/python3
"""A scripted org.freedesktop.portal.Desktop for the desktop-integration tests.

Usage: fake_portal.py ADDRESS CONFIG.json. It owns org.freedesktop.portal.Desktop on the bus at
ADDRESS and prints "ready" once it answers. The configuration:

  {"settings": {"color-scheme": ["u", 1], "contrast": ["u", 0]},   missing key: NotFound error
   "settings_delay_ms": 0,
   "create": {"error": NAME, "response": 0, "hold": false, "delay_ms": 0},
   "list":   {"error": NAME, "response": 0, "hold": false, "shortcuts": {"summon": "Ctrl+Esc"}},
   "bind":   {...as list...}}

A shortcut whose trigger is null is listed without "trigger_description". A held request gets
its Response only from the control method Answer. The control interface test.FakePortal also
emits signals, from the portal itself or from a second connection that does not own the name
("Forge..."), and returns the log of every call it received.
"""

import json
import sys

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = 'org.freedesktop.portal.Desktop'
PATH = '/org/freedesktop/portal/desktop'
SETTINGS = 'org.freedesktop.portal.Settings'
SHORTCUTS = 'org.freedesktop.portal.GlobalShortcuts'
CONTROL = 'test.FakePortal'
REQUEST_PREFIX = PATH + '/request/'
SESSION_PREFIX = PATH + '/session/'

SCALARS = {'u': dbus.UInt32, 'i': dbus.Int32, 's': dbus.String, 'b': dbus.Boolean}


class Portal(dbus.service.Object):
    def __init__(self, bus, forger, config):
        super().__init__(bus, PATH)
        self.bus = bus
        self.forger = forger
        self.config = config
        self.calls = []
        self.held = {}

    # Settings
    @dbus.service.method(SETTINGS, in_signature='ss', out_signature='v',
                         async_callbacks=('ok', 'fail'), sender_keyword='sender')
    def Read(self, namespace, key, ok, fail, sender=None):
        self.calls.append('Read %s %s uid=%d' % (namespace, key, self.bus.get_unix_user(sender)))
        pair = self.config.get('settings', {}).get(key)

        def answer():
            if namespace != 'org.freedesktop.appearance' or pair is None:
                fail(dbus.exceptions.DBusException(
                    'no such setting', name='org.freedesktop.portal.Error.NotFound'))
            else:
                ok(SCALARS[pair[0]](pair[1], variant_level=2))
            return False

        delay = self.config.get('settings_delay_ms', 0)
        if delay:
            GLib.timeout_add(delay, answer)
        else:
            answer()

    @dbus.service.signal(SETTINGS, signature='ssv')
    def SettingChanged(self, namespace, key, value):
        pass

    # GlobalShortcuts
    def request(self, kind, sender, options, extra, ok, fail):
        token = str(options.get('handle_token', ''))
        path = REQUEST_PREFIX + sender[1:].replace('.', '_') + '/' + token
        self.calls.append(' '.join([kind, token] + extra))
        section = self.config.get(kind, {})

        def answer():
            if section.get('error'):
                fail(dbus.exceptions.DBusException('scripted failure', name=section['error']))
                return False
            self.held[kind] = (path, sender)
            ok(dbus.ObjectPath(path))
            if not section.get('hold'):
                GLib.idle_add(self.respond, kind, section.get('response', 0), None)
            return False

        if section.get('delay_ms'):
            GLib.timeout_add(section['delay_ms'], answer)
        else:
            answer()

    def results(self, kind, shortcuts):
        if kind == 'create':
            return {}
        listed = []
        for shortcut_id, trigger in shortcuts.items():
            entries = {'description': dbus.String('scripted', variant_level=1)}
            if trigger is not None:
                entries['trigger_description'] = dbus.String(trigger, variant_level=1)
            listed.append(dbus.Struct((shortcut_id, dbus.Dictionary(entries, signature='sv')),
                                      signature='sa{sv}'))
        return {'shortcuts': dbus.Array(listed, signature='(sa{sv})', variant_level=1)}

    def respond(self, kind, code, shortcuts, connection=None):
        if kind not in self.held:
            return False
        path, _ = self.held[kind]
        if shortcuts is None:
            shortcuts = self.config.get(kind, {}).get('shortcuts', {})
        message = dbus.lowlevel.SignalMessage(path, 'org.freedesktop.portal.Request', 'Response')
        message.append(dbus.UInt32(code), dbus.Dictionary(self.results(kind, shortcuts),
                                                          signature='sv'),
                       signature='ua{sv}')
        (connection or self.bus).send_message(message)
        return False

    @dbus.service.method(SHORTCUTS, in_signature='a{sv}', out_signature='o',
                         sender_keyword='sender', async_callbacks=('ok', 'fail'))
    def CreateSession(self, options, sender=None, ok=None, fail=None):
        self.request('create', sender, options,
                     ['session=' + str(options.get('session_handle_token', ''))], ok, fail)

    @dbus.service.method(SHORTCUTS, in_signature='oa{sv}', out_signature='o',
                         sender_keyword='sender', async_callbacks=('ok', 'fail'))
    def ListShortcuts(self, session, options, sender=None, ok=None, fail=None):
        self.request('list', sender, options, [str(session)], ok, fail)

    @dbus.service.method(SHORTCUTS, in_signature='oa(sa{sv})sa{sv}', out_signature='o',
                         sender_keyword='sender', async_callbacks=('ok', 'fail'))
    def BindShortcuts(self, session, shortcuts, parent, options, sender=None, ok=None,
                      fail=None):
        described = ['%s:%s:%s' % (s[0], s[1].get('description', ''),
                                   s[1].get('preferred_trigger', '')) for s in shortcuts]
        self.request('bind', sender, options,
                     [str(session), 'parent=' + str(parent)] + described, ok, fail)

    # Control
    @dbus.service.method(CONTROL, in_signature='', out_signature='as')
    def Calls(self):
        return self.calls

    @dbus.service.method(CONTROL, in_signature='s', out_signature='')
    def Configure(self, text):
        self.config = json.loads(text)

    @dbus.service.method(CONTROL, in_signature='subs', out_signature='')
    def Answer(self, kind, code, found, trigger):
        shortcuts = {'summon': trigger or None} if found else {}
        self.respond(kind, code, shortcuts)

    @dbus.service.method(CONTROL, in_signature='su', out_signature='')
    def ForgeResponse(self, kind, code):
        self.respond(kind, code, {'summon': 'Forged'}, self.forger)

    @dbus.service.method(CONTROL, in_signature='ssv', out_signature='')
    def EmitSettingChangedNow(self, namespace, key, value):
        self.SettingChanged(namespace, key, value)

    @dbus.service.method(CONTROL, in_signature='ssv', out_signature='')
    def ForgeSettingChanged(self, namespace, key, value):
        message = dbus.lowlevel.SignalMessage(PATH, SETTINGS, 'SettingChanged')
        message.append(namespace, key, value, signature='ssv')
        self.forger.send_message(message)

    def activated(self, session, shortcut_id, connection):
        message = dbus.lowlevel.SignalMessage(PATH, SHORTCUTS, 'Activated')
        message.append(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(0),
                       dbus.Dictionary({}, signature='sv'), signature='osta{sv}')
        connection.send_message(message)

    @dbus.service.method(CONTROL, in_signature='os', out_signature='')
    def EmitActivated(self, session, shortcut_id):
        self.activated(session, shortcut_id, self.bus)

    @dbus.service.method(CONTROL, in_signature='os', out_signature='')
    def ForgeActivated(self, session, shortcut_id):
        self.activated(session, shortcut_id, self.forger)


class Sessions(dbus.service.FallbackObject):
    def __init__(self, bus, portal):
        super().__init__(bus, SESSION_PREFIX.rstrip('/'))
        self.portal = portal

    @dbus.service.method('org.freedesktop.portal.Session', in_signature='', out_signature='',
                         rel_path_keyword='rel_path')
    def Close(self, rel_path=None):
        self.portal.calls.append('Close ' + SESSION_PREFIX.rstrip('/') + rel_path)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    address = sys.argv[1]
    with open(sys.argv[2], encoding='utf-8') as handle:
        config = json.load(handle)
    bus = dbus.bus.BusConnection(address)
    forger = dbus.bus.BusConnection(address)
    portal = Portal(bus, forger, config)
    Sessions(bus, portal)
    bus.request_name(NAME)
    print('ready', flush=True)
    GLib.MainLoop().run()


if __name__ == '__main__':
    main()
