#!/usr/bin/python3
"""A small Avahi on the bus named by DBUS_SYSTEM_BUS_ADDRESS, for the advertiser tests.

Usage: fake_avahi.py. It owns org.freedesktop.Avahi and prints "ready" once it answers. The
server object "/" answers EntryGroupNew and GetAlternativeServiceName; each entry group answers
AddService, Commit, Reset and Free and sends StateChanged after a Commit (REGISTERING, then
ESTABLISHED, or COLLISION while collisions are pending). The control interface test.FakeAvahi
on "/" gives the call log (Calls), sets the next collisions (SetCollisions), hands out group
paths that answer nothing (LoseGroups), holds back the answers to the next calls of a method
until Release (Hold, for EntryGroupNew and AddService) and clears the log (ClearCalls).

Usage: fake_avahi.py --forge PATH STATE sends one StateChanged for PATH from its own
connection, prints "ready" and waits to be ended: a client that is not Avahi.
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
import dbusmock.testcase
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.Avahi'
SERVER_IFACE = 'org.freedesktop.Avahi.Server'
GROUP_IFACE = 'org.freedesktop.Avahi.EntryGroup'
CONTROL_IFACE = 'test.FakeAvahi'


class State:
    calls = []
    collisions = 0
    lost = 0
    held = {}
    pending = []
    next_group = 1


def answer(method, reply, *values):
    """Answers at once, or when Release is called while the method's answers are held."""
    if State.held.get(method, 0) > 0:
        State.held[method] -= 1
        State.pending.append(lambda: reply(*values))
    else:
        reply(*values)


class PlainObject(dbus.service.Object):
    """A dbus-python object beside dbusmock, whose method lookup asks `methods` first."""
    methods = {}
    interface = None


class EntryGroup(PlainObject):
    def __init__(self, bus, path):
        super().__init__(bus, path)
        self.path = path

    @dbus.service.signal(GROUP_IFACE, signature='is')
    def StateChanged(self, state, error):
        pass

    @dbus.service.method(GROUP_IFACE, in_signature='iiussssqaay', out_signature='',
                         async_callbacks=('reply', 'error'))
    def AddService(self, interface, protocol, flags, name, stype, domain, host, port, txt,
                   reply, error):
        State.calls.append('AddService|%s|%d|%d|%d|%s|%s|%s|%s|%d|%d' % (
            self.path, interface, protocol, flags, name, stype, domain, host, port, len(txt)))
        answer('AddService', reply)

    @dbus.service.method(GROUP_IFACE, in_signature='', out_signature='')
    def Commit(self):
        State.calls.append('Commit|' + self.path)
        if State.collisions > 0:
            State.collisions -= 1
            GLib.idle_add(lambda: self.StateChanged(3, '') and False)
        else:
            GLib.idle_add(lambda: (self.StateChanged(1, ''), self.StateChanged(2, '')) and False)

    @dbus.service.method(GROUP_IFACE, in_signature='', out_signature='')
    def Reset(self):
        State.calls.append('Reset|' + self.path)

    @dbus.service.method(GROUP_IFACE, in_signature='', out_signature='')
    def Free(self):
        State.calls.append('Free|' + self.path)
        self.remove_from_connection()


class Server(PlainObject):
    def __init__(self, bus):
        super().__init__(bus, '/')
        self.bus = bus
        self.groups = []

    @dbus.service.method(SERVER_IFACE, in_signature='', out_signature='o',
                         async_callbacks=('reply', 'error'))
    def EntryGroupNew(self, reply, error):
        path = '/Client1/EntryGroup%d' % State.next_group
        State.next_group += 1
        State.calls.append('EntryGroupNew|' + path)
        if State.lost > 0:
            State.lost -= 1
        else:
            self.groups.append(EntryGroup(self.bus, path))
        answer('EntryGroupNew', reply, dbus.ObjectPath(path))

    @dbus.service.method(SERVER_IFACE, in_signature='s', out_signature='s')
    def GetAlternativeServiceName(self, name):
        State.calls.append('GetAlternativeServiceName|' + name)
        return name + ' #2'

    @dbus.service.method(CONTROL_IFACE, in_signature='', out_signature='as')
    def Calls(self):
        return State.calls

    @dbus.service.method(CONTROL_IFACE, in_signature='', out_signature='')
    def ClearCalls(self):
        State.calls = []

    @dbus.service.method(CONTROL_IFACE, in_signature='i', out_signature='')
    def SetCollisions(self, count):
        State.collisions = count

    @dbus.service.method(CONTROL_IFACE, in_signature='i', out_signature='')
    def LoseGroups(self, count):
        State.lost = count

    @dbus.service.method(CONTROL_IFACE, in_signature='si', out_signature='')
    def Hold(self, method, count):
        State.held[method] = count

    @dbus.service.method(CONTROL_IFACE, in_signature='', out_signature='')
    def Release(self):
        pending, State.pending = State.pending, []
        for send in pending:
            send()


def forge(path, state):
    bus = dbusmock.testcase.DBusTestCase.get_dbus(True)
    message = dbus.lowlevel.SignalMessage(path, GROUP_IFACE, 'StateChanged')
    message.append(dbus.Int32(state), dbus.String(''))
    bus.send_message(message)
    bus.flush()
    print('ready', flush=True)
    GLib.MainLoop().run()


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    if len(sys.argv) == 4 and sys.argv[1] == '--forge':
        forge(sys.argv[2], int(sys.argv[3]))
        return
    bus = dbusmock.testcase.DBusTestCase.get_dbus(True)
    name = dbus.service.BusName(BUS_NAME, bus, allow_replacement=True, replace_existing=True,
                                do_not_queue=True)
    server = Server(bus)
    print('ready', flush=True)
    GLib.MainLoop().run()
    del name, server


if __name__ == '__main__':
    main()
