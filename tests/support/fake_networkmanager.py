#!/usr/bin/python3
"""NetworkManager on python-dbusmock's networkmanager template, for the Wi-Fi reader tests.

Usage: fake_networkmanager.py CONFIG.json. It connects to the bus named by
DBUS_SYSTEM_BUS_ADDRESS, owns org.freedesktop.NetworkManager and prints "ready" once it
answers. The configuration:

  {"devices": [{"name": "wlan0", "state": 100,
                "accessPoint": {"ssid": [bytes...], "strength": 70, "frequency": 2412,
                                "omit": ["Frequency"]}}]}

A device without "accessPoint" has the active access point "/". An interface not listed gets
NetworkManager's UnknownDevice error. The test makes the service hang with SIGSTOP and leave
the bus by ending it.
"""

import json
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
import dbusmock.mockobject
import dbusmock.testcase
from dbusmock.templates import networkmanager as nm
from gi.repository import GLib


def unknown_device_if_none(self, iface):
    found = nm.get_device_by_ip_iface(self, iface)
    if found is None:
        raise dbus.exceptions.DBusException('No device found for the requested iface.',
                                            name='org.freedesktop.NetworkManager.UnknownDevice')
    return found


def main():
    with open(sys.argv[1], encoding='utf-8') as handle:
        config = json.load(handle)
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbusmock.testcase.DBusTestCase.get_dbus(True)
    bus_name = dbus.service.BusName(nm.BUS_NAME, bus, allow_replacement=True,
                                    replace_existing=True, do_not_queue=True)
    manager = dbusmock.mockobject.DBusMockObject(bus_name, nm.MAIN_OBJ,
                                                 dbusmock.mockobject.OBJECT_MANAGER_IFACE, {}, os.devnull,
                                                 nm.IS_OBJECT_MANAGER)
    manager.AddTemplate('networkmanager', None)
    dbusmock.mockobject.objects[nm.MAIN_OBJ] = manager
    dbusmock.get_object(nm.MANAGER_OBJ).get_device_by_ip_iface = unknown_device_if_none

    for index, device in enumerate(config.get('devices', [])):
        path = manager.AddWiFiDevice('dev%d' % index, device['name'], device.get('state', 100))
        device_object = dbusmock.get_object(path)
        access_point = device.get('accessPoint')
        active = '/'
        if access_point is not None:
            active = manager.AddAccessPoint(path, 'ap%d' % index, 'x', '00:11:22:33:44:55', 2,
                                            access_point.get('frequency', 2412), 54000,
                                            access_point.get('strength', 50), 0)
            properties = dbusmock.get_object(active).props[nm.ACCESS_POINT_IFACE]
            properties['Ssid'] = dbus.ByteArray(bytes(access_point.get('ssid', [])))
            for key in access_point.get('omit', []):
                properties.pop(key, None)
        device_object.AddProperty(nm.WIRELESS_DEVICE_IFACE, 'ActiveAccessPoint',
                                  dbus.ObjectPath(active))

    print('ready', flush=True)
    GLib.MainLoop().run()


if __name__ == '__main__':
    main()
