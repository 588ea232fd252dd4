#!/usr/bin/python3
"""A scripted org.freedesktop.UDisks2 for the SMART fallback tests, built on python3-dbusmock.

Usage: fake_udisks2.py CONFIG.json LOGFILE. It owns org.freedesktop.UDisks2 on the bus named
by DBUS_SYSTEM_BUS_ADDRESS and prints "ready" once it answers; every call it receives is
logged to LOGFILE. The configuration:

  {"hang": false,
   "blocks": {"sda": "/org/freedesktop/UDisks2/drives/A", ...},   escaped name -> Drive
   "drives": {"/org/freedesktop/UDisks2/drives/A": {
       "connectionBus": "usb",
       "nvme": {"reply": {"key": ["y", 100], ...} | "error": NAME, "properties": {...}},
       "ata": {"reply": [[id, name, flags, value, worst, threshold, pretty, unit], ...]
               | "error": NAME, "properties": {...}}}}}

Values are [type, value] pairs with type y, q, u, t, d, b, s, as or aq. With "hang" set the
fake owns the name and never answers.
"""

import json
import os
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
import dbusmock.mockobject
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.UDisks2'
ROOT = '/org/freedesktop/UDisks2'
BLOCK_PREFIX = ROOT + '/block_devices/'
BLOCK_IFACE = 'org.freedesktop.UDisks2.Block'
DRIVE_IFACE = 'org.freedesktop.UDisks2.Drive'
ATA_IFACE = 'org.freedesktop.UDisks2.Drive.Ata'
NVME_IFACE = 'org.freedesktop.UDisks2.NVMe.Controller'

SCALARS = {'y': dbus.Byte, 'q': dbus.UInt16, 'u': dbus.UInt32, 't': dbus.UInt64,
           'd': dbus.Double, 'b': dbus.Boolean, 's': dbus.String, 'o': dbus.ObjectPath}


def typed(pair, variant_level=0):
    kind, value = pair
    if kind in SCALARS:
        return SCALARS[kind](value, variant_level=variant_level)
    return dbus.Array([SCALARS[kind[1]](v) for v in value], signature=kind[1],
                      variant_level=variant_level)


def typed_props(config):
    return {name: typed(pair) for name, pair in config.items()}


def method(section, reply):
    if 'error' in section:
        name = section['error']

        def fail(self, options):
            raise dbus.exceptions.DBusException('scripted failure', name=name)
        return fail

    def answer(self, options):
        return reply(section.get('reply'))
    return answer


def nvme_reply(reply):
    return dbus.Dictionary({k: typed(v, 1) for k, v in (reply or {}).items()}, signature='sv')


def ata_reply(reply):
    rows = []
    for a in reply or []:
        rows.append((dbus.Byte(a[0]), dbus.String(a[1]), dbus.UInt16(a[2]), dbus.Int32(a[3]),
                     dbus.Int32(a[4]), dbus.Int32(a[5]), dbus.Int64(a[6]), dbus.Int32(a[7]),
                     dbus.Dictionary({}, signature='sv')))
    return dbus.Array(rows, signature='(ysqiiixia{sv})')


def main():
    config = json.load(open(sys.argv[1]))
    logfile = sys.argv[2]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    if config.get('hang'):
        print('ready', flush=True)
        while True:
            time.sleep(3600)

    root = dbusmock.mockobject.DBusMockObject(name, ROOT, 'org.freedesktop.UDisks2.Manager', {},
                                              logfile)
    dbusmock.mockobject.objects[ROOT] = root
    for drive_path, drive in config.get('drives', {}).items():
        props = {}
        if 'connectionBus' in drive:
            props['ConnectionBus'] = dbus.String(drive['connectionBus'])
        root.AddObject(drive_path, DRIVE_IFACE, props, [])
        obj = dbusmock.mockobject.objects[drive_path]
        for iface, key, reply in ((NVME_IFACE, 'nvme', nvme_reply), (ATA_IFACE, 'ata', ata_reply)):
            if key not in drive:
                continue
            section = drive[key]
            obj.AddProperties(iface, typed_props(section.get('properties', {})))
            out = 'a{sv}' if key == 'nvme' else 'a(ysqiiixia{sv})'
            obj.AddMethod(iface, 'SmartGetAttributes', 'a{sv}', out, method(section, reply))
    for escaped, drive_path in config.get('blocks', {}).items():
        root.AddObject(BLOCK_PREFIX + escaped, BLOCK_IFACE,
                       {'Drive': dbus.ObjectPath(drive_path)}, [])

    print('ready', flush=True)
    GLib.MainLoop().run()


if __name__ == '__main__':
    main()
