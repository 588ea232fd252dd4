#!/usr/bin/python3
"""Runs python3-dbusmock ("python3 -m dbusmock" with the given arguments) and prints "ready"
once the mock owns its bus name. Usage: dbusmock_service.py --system|--session NAME ARGS...
where ARGS are dbusmock's own after the bus flag (a template, or name, path and interface)."""

import os
import signal
import subprocess
import sys
import time

import dbus


def main():
    bus_flag, name, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    child = subprocess.Popen(['/usr/bin/python3', '-m', 'dbusmock', bus_flag] + rest,
                             stdout=subprocess.DEVNULL)
    signal.signal(signal.SIGTERM, lambda *_: (child.terminate(), child.wait(), os._exit(0)))
    bus = dbus.SystemBus() if bus_flag == '--system' else dbus.SessionBus()
    until = time.monotonic() + 10
    while not bus.name_has_owner(name):
        if time.monotonic() > until or child.poll() is not None:
            sys.exit(1)
        time.sleep(0.02)
    print('ready', flush=True)
    child.wait()


if __name__ == '__main__':
    main()
