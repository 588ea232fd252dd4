#!/usr/bin/python3
"""A scripted org.freedesktop.login1 for the session-inventory tests.

Usage: fake_logind.py CONFIG.json. It connects to the bus named by DBUS_SYSTEM_BUS_ADDRESS,
owns org.freedesktop.login1 and prints "ready" once it answers. The configuration:

  {"sessions": [{"id", "uid", "user", "seat", "timestamp", "state", "scope"}...],
   "listDelayMs": 0, "getAllDelayMs": 0}

The test interface org.kavo.test.FakeLogind counts calls and changes sessions, delays and
error replies while it runs.
"""

import json
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.login1'
MANAGER_PATH = '/org/freedesktop/login1'
MANAGER_IFACE = 'org.freedesktop.login1.Manager'
SESSION_IFACE = 'org.freedesktop.login1.Session'
SESSION_PREFIX = '/org/freedesktop/login1/session'
TEST_IFACE = 'org.kavo.test.FakeLogind'


def session_path(session_id):
    return SESSION_PREFIX + '/' + ''.join(
        c if c.isalnum() else '_%02x' % ord(c) for c in session_id)


def normalised(session):
    session = dict(session)
    session.setdefault('uid', 1000)
    session.setdefault('seat', '')
    session.setdefault('timestamp', 0)
    session.setdefault('state', 'active')
    session.setdefault('scope', '')
    return session


class Fake:
    def __init__(self, config):
        self.sessions = [normalised(s) for s in config.get('sessions', [])]
        self.list_delay_ms = config.get('listDelayMs', 0)
        self.get_all_delay_ms = config.get('getAllDelayMs', 0)
        self.list_error = None
        self.list_wrong_shape = False
        self.get_all_errors = {}
        self.calls = {}

    def count(self, member):
        self.calls[member] = self.calls.get(member, 0) + 1

    def by_path(self, path):
        return next((s for s in self.sessions if session_path(s['id']) == path), None)


def reply_later(delay_ms, reply, *values):
    if delay_ms <= 0:
        reply(*values)
        return

    def fire():
        reply(*values)
        return False
    GLib.timeout_add(delay_ms, fire)


class Manager(dbus.service.Object):
    def __init__(self, bus, fake):
        super().__init__(bus, MANAGER_PATH)
        self.fake = fake

    # No declared reply signature, so that a test can make the list arrive in the wrong shape.
    @dbus.service.method(MANAGER_IFACE, in_signature='', async_callbacks=('ok', 'err'))
    def ListSessions(self, ok, err):
        self.fake.count('ListSessions')
        if self.fake.list_error:
            name, message = self.fake.list_error
            err(dbus.exceptions.DBusException(message, name=name))
            return
        if self.fake.list_wrong_shape:
            ok(dbus.Array([s['id'] for s in self.fake.sessions], signature='s'))
            return
        rows = [(s['id'], dbus.UInt32(s['uid']), s['user'], s['seat'],
                 dbus.ObjectPath(session_path(s['id']))) for s in self.fake.sessions]
        reply_later(self.fake.list_delay_ms, ok, dbus.Array(rows, signature='(susso)'))

    @dbus.service.method(TEST_IFACE, in_signature='s', out_signature='u')
    def CallCount(self, member):
        return dbus.UInt32(self.fake.calls.get(str(member), 0))

    @dbus.service.method(TEST_IFACE, in_signature='s')
    def SetSessions(self, sessions_json):
        self.fake.sessions = [normalised(s) for s in json.loads(str(sessions_json))]

    @dbus.service.method(TEST_IFACE, in_signature='uu')
    def SetDelays(self, list_delay_ms, get_all_delay_ms):
        self.fake.list_delay_ms = int(list_delay_ms)
        self.fake.get_all_delay_ms = int(get_all_delay_ms)

    @dbus.service.method(TEST_IFACE, in_signature='ss')
    def SetListError(self, name, message):
        self.fake.list_error = (str(name), str(message)) if name else None

    @dbus.service.method(TEST_IFACE, in_signature='b')
    def SetListWrongShape(self, wrong):
        self.fake.list_wrong_shape = bool(wrong)

    @dbus.service.method(TEST_IFACE, in_signature='ss')
    def SetGetAllError(self, session_id, name):
        if name:
            self.fake.get_all_errors[str(session_id)] = str(name)
        else:
            self.fake.get_all_errors.pop(str(session_id), None)


class Sessions(dbus.service.FallbackObject):
    def __init__(self, bus, fake):
        super().__init__(bus, SESSION_PREFIX)
        self.fake = fake

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='s', out_signature='a{sv}',
                         path_keyword='path', async_callbacks=('ok', 'err'))
    def GetAll(self, interface, path, ok, err):
        self.fake.count('GetAll')
        session = self.fake.by_path(path)
        if session is None or interface != SESSION_IFACE:
            err(dbus.exceptions.DBusException(
                'no such session', name='org.freedesktop.login1.NoSuchSession'))
            return
        error = self.fake.get_all_errors.get(session['id'])
        if error:
            err(dbus.exceptions.DBusException('scripted failure', name=error))
            return
        props = dbus.Dictionary({
            'Id': dbus.String(session['id']),
            'Name': dbus.String(session['user']),
            'TimestampMonotonic': dbus.UInt64(session['timestamp']),
            'State': dbus.String(session['state']),
            'Scope': dbus.String(session['scope']),
            'Remote': dbus.Boolean(False),
        }, signature='sv')
        reply_later(self.fake.get_all_delay_ms, ok, props)


def main():
    with open(sys.argv[1], encoding='utf-8') as f:
        fake = Fake(json.load(f))
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(os.environ['DBUS_SYSTEM_BUS_ADDRESS'])
    keep = [Manager(bus, fake), Sessions(bus, fake)]
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    print('ready', flush=True)
    GLib.MainLoop().run()
    del keep, name


if __name__ == '__main__':
    main()
