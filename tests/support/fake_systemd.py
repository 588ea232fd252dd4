#!/usr/bin/python3
"""A scripted org.freedesktop.systemd1 for the service-inventory tests.

Usage: fake_systemd.py CONFIG.json. It connects to the bus named by DBUS_SYSTEM_BUS_ADDRESS,
owns org.freedesktop.systemd1 and prints "ready" once it answers. The configuration:

  {"units": [{"name", "description", "active", "path", "mainPid"}...],
   "unitFiles": [[path, state]...],
   "listDelayMs": 0, "mainPidDelayMs": 0}

The test interface org.kavo.test.FakeSystemd counts calls and changes units, unit files, delays
and the unit list's error reply while it runs. StartUnit, StopUnit and RestartUnit are recorded
with their arguments (UnitCalls) and answer a job path, or the error set with SetUnitError.
"""

import fnmatch
import json
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.systemd1'
MANAGER_PATH = '/org/freedesktop/systemd1'
MANAGER_IFACE = 'org.freedesktop.systemd1.Manager'
SERVICE_IFACE = 'org.freedesktop.systemd1.Service'
UNIT_PREFIX = '/org/freedesktop/systemd1/unit'
TEST_IFACE = 'org.kavo.test.FakeSystemd'


def default_unit_path(name):
    return UNIT_PREFIX + '/' + ''.join(c if c.isalnum() else '_%02x' % ord(c) for c in name)


class Fake:
    def __init__(self, config):
        self.units = []
        for unit in config.get('units', []):
            unit = dict(unit)
            unit.setdefault('description', '')
            unit.setdefault('active', 'active')
            unit.setdefault('mainPid', 0)
            unit.setdefault('path', default_unit_path(unit['name']))
            self.units.append(unit)
        self.unit_files = config.get('unitFiles', [])
        self.list_delay_ms = config.get('listDelayMs', 0)
        self.main_pid_delay_ms = config.get('mainPidDelayMs', 0)
        self.list_error = None
        self.unit_error = None
        self.unit_calls = []
        self.calls = {}

    def count(self, member):
        self.calls[member] = self.calls.get(member, 0) + 1

    def by_path(self, path):
        return next((u for u in self.units if u['path'] == path), None)


def reply_later(delay_ms, reply, value):
    if delay_ms <= 0:
        reply(value)
        return

    def fire():
        reply(value)
        return False
    GLib.timeout_add(delay_ms, fire)


class Manager(dbus.service.Object):
    def __init__(self, bus, fake):
        super().__init__(bus, MANAGER_PATH)
        self.fake = fake

    @dbus.service.method(MANAGER_IFACE, in_signature='asas', out_signature='a(ssssssouso)',
                         async_callbacks=('ok', 'err'))
    def ListUnitsByPatterns(self, states, patterns, ok, err):
        self.fake.count('ListUnitsByPatterns')
        if self.fake.list_error:
            name, message = self.fake.list_error
            err(dbus.exceptions.DBusException(message, name=name))
            return
        rows = []
        for u in self.fake.units:
            if states and u['active'] not in states:
                continue
            if patterns and not any(fnmatch.fnmatchcase(u['name'], p) for p in patterns):
                continue
            rows.append((u['name'], u['description'], 'loaded', u['active'], 'running', '',
                         dbus.ObjectPath(u['path']), dbus.UInt32(0), '', dbus.ObjectPath('/')))
        reply_later(self.fake.list_delay_ms, ok,
                    dbus.Array(rows, signature='(ssssssouso)'))

    def unit_job(self, member, name, mode):
        self.fake.count(member)
        self.fake.unit_calls.append((member, str(name), str(mode)))
        if self.fake.unit_error:
            error_name, message = self.fake.unit_error
            raise dbus.exceptions.DBusException(message, name=error_name)
        return dbus.ObjectPath('/org/freedesktop/systemd1/job/%d' % len(self.fake.unit_calls))

    @dbus.service.method(MANAGER_IFACE, in_signature='ss', out_signature='o')
    def StartUnit(self, name, mode):
        return self.unit_job('StartUnit', name, mode)

    @dbus.service.method(MANAGER_IFACE, in_signature='ss', out_signature='o')
    def StopUnit(self, name, mode):
        return self.unit_job('StopUnit', name, mode)

    @dbus.service.method(MANAGER_IFACE, in_signature='ss', out_signature='o')
    def RestartUnit(self, name, mode):
        return self.unit_job('RestartUnit', name, mode)

    @dbus.service.method(TEST_IFACE, in_signature='', out_signature='a(sss)')
    def UnitCalls(self):
        return dbus.Array(self.fake.unit_calls, signature='(sss)')

    @dbus.service.method(TEST_IFACE, in_signature='ss')
    def SetUnitError(self, name, message):
        self.fake.unit_error = (str(name), str(message)) if name else None

    @dbus.service.method(MANAGER_IFACE, in_signature='asas', out_signature='a(ss)')
    def ListUnitFilesByPatterns(self, states, patterns):
        self.fake.count('ListUnitFilesByPatterns')
        return dbus.Array([(p, s) for p, s in self.fake.unit_files], signature='(ss)')

    @dbus.service.method(TEST_IFACE, in_signature='s', out_signature='u')
    def CallCount(self, member):
        return dbus.UInt32(self.fake.calls.get(str(member), 0))

    @dbus.service.method(TEST_IFACE, in_signature='ssu')
    def SetUnit(self, name, active, main_pid):
        for u in self.fake.units:
            if u['name'] == name:
                u['active'] = str(active)
                u['mainPid'] = int(main_pid)

    @dbus.service.method(TEST_IFACE, in_signature='a(ss)')
    def SetUnitFiles(self, files):
        self.fake.unit_files = [(str(p), str(s)) for p, s in files]

    @dbus.service.method(TEST_IFACE, in_signature='ss')
    def SetListError(self, name, message):
        self.fake.list_error = (str(name), str(message)) if name else None

    @dbus.service.method(TEST_IFACE, in_signature='uu')
    def SetDelays(self, list_delay_ms, main_pid_delay_ms):
        self.fake.list_delay_ms = int(list_delay_ms)
        self.fake.main_pid_delay_ms = int(main_pid_delay_ms)


class Units(dbus.service.FallbackObject):
    def __init__(self, bus, fake):
        super().__init__(bus, UNIT_PREFIX)
        self.fake = fake

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='ss', out_signature='v',
                         path_keyword='path', async_callbacks=('ok', 'err'))
    def Get(self, interface, prop, path, ok, err):
        unit = self.fake.by_path(path)
        if unit is None or interface != SERVICE_IFACE or prop != 'MainPID':
            err(dbus.exceptions.DBusException(
                'no such property', name='org.freedesktop.DBus.Error.UnknownProperty'))
            return
        self.fake.count('MainPID')
        reply_later(self.fake.main_pid_delay_ms, ok, dbus.UInt32(unit['mainPid']))


def main():
    with open(sys.argv[1], encoding='utf-8') as f:
        fake = Fake(json.load(f))
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(os.environ['DBUS_SYSTEM_BUS_ADDRESS'])
    keep = [Manager(bus, fake), Units(bus, fake)]
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    print('ready', flush=True)
    GLib.MainLoop().run()
    del keep, name


if __name__ == '__main__':
    main()
