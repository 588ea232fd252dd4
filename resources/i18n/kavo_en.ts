<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConnectionsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_classification.cpp" line="+28"/>
        <location line="+15"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Established</source>
        <translation>Established</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN sent</source>
        <translation>SYN sent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>SYN received</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIN wait 1</source>
        <translation>FIN wait 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIN wait 2</source>
        <translation>FIN wait 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time wait</source>
        <translation>Time wait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wait</source>
        <translation>Close wait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last ACK</source>
        <translation>Last ACK</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+43"/>
        <location line="+19"/>
        <source>Listening</source>
        <translation>Listening</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>Closing</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>Unspecified</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>All interfaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>Loopback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>Local network</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-16"/>
        <source>Local IPC</source>
        <translation>Local IPC</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>SSH</source>
        <translation>SSH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP</source>
        <translation>SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POP3</source>
        <translation>POP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IMAP</source>
        <translation>IMAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMB</source>
        <translation>SMB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AFP</source>
        <translation>AFP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPP</source>
        <translation>IPP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IMAPS</source>
        <translation>IMAPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POP3S</source>
        <translation>POP3S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSDP</source>
        <translation>SSDP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mDNS</source>
        <translation>mDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen Sharing</source>
        <translation>Screen Sharing</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datagram</source>
        <translation>Datagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-4"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX stream</source>
        <translation>UNIX stream</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX datagram</source>
        <translation>UNIX datagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnamed socket</source>
        <translation>Unnamed socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_results.cpp" line="+155"/>
        <source>%1  /  %2</source>
        <translation>%1  /  %2</translation>
    </message>
    <message>
        <location line="+130"/>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="+284"/>
        <source>Kernel / unavailable</source>
        <translation>Kernel / unavailable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Owners: %1
UID: %2
Local: %3
Remote: %4
Socket inode: %5
Observed since: %6</source>
        <translation>Owners: %1
UID: %2
Local: %3
Remote: %4
Socket inode: %5
Observed since: %6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>Socket tables are unavailable in this network namespace.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>Some socket tables could not be read; results are incomplete.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>Connections in this process&apos;s network namespace</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>Socket owners are unavailable; endpoint results are still shown.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Result limit reached; counts are minimums.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>Global connections</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>Select a row to inspect its route and owner</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>Local endpoint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>Remote / service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-102"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>Show all connections</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>Show listening ports</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>Show public listeners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>Show ports listening on every interface or a public address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>Processes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>System traffic  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>Open network connections</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>Sortable socket inventory; use the scope controls to filter rows</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected connection route</source>
        <translation>Selected connection route</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>Connection collection worker could not be started.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>Connection collection stopped after a resource error.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> +%1 more</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>PID %1</source>
        <translation>PID %1</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_categories.h" line="+32"/>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>DriversWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_widget.cpp" line="+61"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+10"/>
        <source>Loaded</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <location line="-68"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+8"/>
        <source>Not loaded</source>
        <translation>Not loaded</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-2"/>
        <source>Built-in</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+11"/>
        <source>Out-of-tree</source>
        <translation>Out-of-tree</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Kernel modules</source>
        <translation>Kernel modules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+53"/>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+7"/>
        <source>Used by</source>
        <translation>Used by</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-5"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-1"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Drivers</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+4"/>
        <source>Kernel memory</source>
        <translation>Kernel memory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading kernel modules…</source>
        <translation>Reading kernel modules…</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Updated %1</source>
        <translation>Updated %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Module collection stopped after a resource error.</source>
        <translation>Module collection stopped after a resource error.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_table.cpp" line="+172"/>
        <source>%1 shown</source>
        <translation>%1 shown</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_collector.cpp" line="+25"/>
        <source>Kernel modules for Linux %1</source>
        <translation>Kernel modules for Linux %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installed-module inventory is unavailable; showing loaded modules only.</source>
        <translation>The installed-module inventory is unavailable; showing loaded modules only.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loaded-module states are unavailable; showing the on-disk inventory only.</source>
        <translation>Loaded-module states are unavailable; showing the on-disk inventory only.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kernel modules could not be enumerated on this system.</source>
        <translation>Kernel modules could not be enumerated on this system.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Result limit reached; counts are minimums.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · The installed-module list stopped at %1 entries; modules that are not loaded may be missing from it.</source>
        <translation> · The installed-module list stopped at %1 entries; modules that are not loaded may be missing from it.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Module collection worker could not be started.</source>
        <translation>Module collection worker could not be started.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-18"/>
        <source>%1 · taint %2</source>
        <translation>%1 · taint %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n references</source>
        <translation>
            <numerusform>%n reference</numerusform>
            <numerusform>%n references</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n references · %1</source>
        <translation>
            <numerusform>%n reference · %1</numerusform>
            <numerusform>%n references · %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source version</source>
        <translation>Source version</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Depends on</source>
        <translation>Depends on</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This module is built into the kernel image, so it cannot be unloaded.</source>
        <translation>This module is built into the kernel image, so it cannot be unloaded.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other modules or kernel subsystems hold references to this module, so the kernel would refuse to unload it.</source>
        <translation>
            <numerusform>%n other module or kernel subsystem holds references to this module, so the kernel would refuse to unload it.</numerusform>
            <numerusform>%n other modules or kernel subsystems hold references to this module, so the kernel would refuse to unload it.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be done from here.</source>
        <translation>Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be done from here.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Module details</source>
        <translation>Module details</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+112"/>
        <source>Show in File Manager</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Copy details</source>
        <translation>Copy details</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Unload</source>
        <translation>Unload</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Action unavailable</source>
        <translation>Action unavailable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The module file is no longer on disk.</source>
        <translation>The module file is no longer on disk.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-15"/>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unloading</source>
        <translation>Unloading</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proprietary</source>
        <translation>Proprietary</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unsigned</source>
        <translation>Unsigned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In-tree</source>
        <translation>In-tree</translation>
    </message>
</context>
<context>
    <name>InstalledAppsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/appimage_trash_set.cpp" line="+70"/>
        <source>The AppImage and the desktop entries that launch it will be moved to the Trash, so this can be undone until you empty it. Documents and other files you created are left alone.</source>
        <translation>The AppImage and the desktop entries that launch it will be moved to the Trash, so this can be undone until you empty it. Documents and other files you created are left alone.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+12"/>
        <source>These could not be removed:</source>
        <translation>These could not be removed:</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_app_rows.cpp" line="+43"/>
        <source>deb (dpkg)</source>
        <translation>deb (dpkg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flatpak</source>
        <translation>Flatpak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AppImage</source>
        <translation>AppImage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desktop entry</source>
        <translation>Desktop entry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_app_uninstaller.cpp" line="+254"/>
        <source>The administrator prompt was dismissed.</source>
        <translation>The administrator prompt was dismissed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The administrator password was not accepted, or no authentication agent was running to ask for it.</source>
        <translation>The administrator password was not accepted, or no authentication agent was running to ask for it.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 was uninstalled.</source>
        <translation>%1 was uninstalled.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="+156"/>
        <source>%1 could not be uninstalled.</source>
        <translation>%1 could not be uninstalled.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_apps_widget.cpp" line="+150"/>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User installed</source>
        <translation>User installed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System installed</source>
        <translation>System installed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Installed applications</source>
        <translation>Installed applications</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+78"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Scope</source>
        <translation>Scope</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Waiting for the installed-application census</source>
        <translation>Waiting for the installed-application census</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show packages without desktop entries</source>
        <translation>Show packages without desktop entries</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Application details</source>
        <translation>Application details</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+166"/>
        <location line="+133"/>
        <source>Uninstall…</source>
        <translation>Uninstall…</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installation scope</source>
        <translation>Installation scope</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <location line="+124"/>
        <location line="+11"/>
        <source>Scanning for installed applications…</source>
        <translation>Scanning for installed applications…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Uninstall %n Apps…</source>
        <translation>
            <numerusform>Uninstall %n App…</numerusform>
            <numerusform>Uninstall %n Apps…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Installed application inventory · showing last complete census</source>
        <translation>Installed application inventory · showing last complete census</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed application inventory</source>
        <translation>Installed application inventory</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="-81"/>
        <source>The package manager will remove it for every user of this computer. Your system may ask for an administrator&apos;s password first. KAVO cannot undo this.</source>
        <translation>The package manager will remove it for every user of this computer. Your system may ask for an administrator&apos;s password first. KAVO cannot undo this.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dnf also removes any installed package that depends on it, and the dependencies nothing else needs.</source>
        <translation>dnf also removes any installed package that depends on it, and the dependencies nothing else needs.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KAVO could not find %1 on this system.</source>
        <translation>KAVO could not find %1 on this system.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO cannot tell which package installed %1, so it has no way to uninstall it.</source>
        <translation>KAVO cannot tell which package installed %1, so it has no way to uninstall it.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Uninstalling %1 needs administrator rights, which KAVO asks for through polkit&apos;s pkexec. This system does not have pkexec.</source>
        <translation>Uninstalling %1 needs administrator rights, which KAVO asks for through polkit&apos;s pkexec. This system does not have pkexec.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Flatpak will remove it for your account. Its data in your home folder is kept. KAVO cannot undo this.</source>
        <translation>Flatpak will remove it for your account. Its data in your home folder is kept. KAVO cannot undo this.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is an essential package, and removing it could leave the system unable to start. KAVO will not remove it.</source>
        <translation>%1 is an essential package, and removing it could leave the system unable to start. KAVO will not remove it.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 belongs to the rpm package %2, which KAVO removes only through dnf, and this system does not have dnf.</source>
        <translation>%1 belongs to the rpm package %2, which KAVO removes only through dnf, and this system does not have dnf.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+7"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… and %n more.</numerusform>
            <numerusform>… and %n more.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These packages will be removed as well:</source>
        <translation>These packages will be removed as well:</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+58"/>
        <location line="+14"/>
        <source>Nothing Was Removed</source>
        <translation>Nothing Was Removed</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstaller_seams.cpp" line="+22"/>
        <location line="+16"/>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstall %1?</source>
        <translation>Uninstall %1?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Uninstall %n applications?</source>
        <translation>
            <numerusform>Uninstall %n application?</numerusform>
            <numerusform>Uninstall %n applications?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>They are removed one after another by the tool that installed each: package removals apply to every user of this computer and may each ask for an administrator&apos;s password, and AppImages go to the Trash. KAVO cannot undo a removal that does not go to the Trash.</source>
        <translation>They are removed one after another by the tool that installed each: package removals apply to every user of this computer and may each ask for an administrator&apos;s password, and AppImages go to the Trash. KAVO cannot undo a removal that does not go to the Trash.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>These cannot be uninstalled and will be skipped:</source>
        <translation>These cannot be uninstalled and will be skipped:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 applications were uninstalled.</source>
        <translation>%1 of %2 applications were uninstalled.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Was Moved to the Trash</source>
        <translation>%1 Was Moved to the Trash</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 item, %1, moved to the Trash.</source>
        <translation>1 item, %1, moved to the Trash.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n items, %1, moved to the Trash.</source>
        <translation>
            <numerusform>%n item, %1, moved to the Trash.</numerusform>
            <numerusform>%n items, %1, moved to the Trash.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — has no readable skin.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — could not be read</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — was written for another version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — is not a valid skin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — repeats an existing skin name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — has a picture too large to display</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+45"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Floating</source>
        <translation>Floating</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>Topmost</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>Hide the popout</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>Park the popout on the desktop, behind every window</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>Show the popout as an ordinary floating window</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>Keep the popout above every other window</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>Exited</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>Sleeping</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Not responding</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>Disk read</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>Disk write</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>Virtual</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FDs</source>
        <translation>FDs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nice</source>
        <translation>Nice</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+53"/>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+1"/>
        <source>Background processes</source>
        <translation>Background processes</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>Disk Lights</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash duration:</source>
        <translation>Flash duration:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  not mounted</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  off</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>Power &amp; Freq</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Flight Recorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>Benchmarks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>Disk Space</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>New Video Recording</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1 (not available on this machine)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Light colour</source>
        <translation>Light colour</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>%1 (PID %2)</source>
        <extracomment>%1 process name, %2 process id</extracomment>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>%1 (PID %2, user %3)</source>
        <extracomment>%1 process name, %2 process id, %3 the account the process runs as</extracomment>
        <translation>%1 (PID %2, user %3)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   not responding</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="+80"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+86"/>
        <location line="+52"/>
        <location line="+61"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+37"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+231"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+150"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="+44"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+1"/>
        <location line="+63"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+1"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+1"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="+27"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>Block device</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>Network interface</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-169"/>
        <location line="+105"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NPU</source>
        <translation>NPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/window/device_list.cpp" line="+148"/>
        <source>Thermals</source>
        <translation>Thermals</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+48"/>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+136"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+2"/>
        <location line="+2"/>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>The server&apos;s certificate was not trusted on this computer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>The server&apos;s certificate was issued for a different name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>The server&apos;s certificate has been revoked.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>The server&apos;s certificate is not valid for securing a server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>The server&apos;s certificate is not valid.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>The secure connection to the server failed a security check.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>The server replied with HTTP status %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>The server&apos;s name could not be resolved (DNS lookup failed).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>The server refused the connection.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>The connection to the server failed or was interrupted.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>The server did not respond in time.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>No working TLS library was found, so no secure connection could be made.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>A secure connection to the server could not be set up (the TLS handshake failed).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>The network proxy failed or refused the request.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>The server&apos;s response was larger than allowed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>The request failed.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>The update server returned invalid release information for this platform.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>The update server returned HTTP %1. Please try again later.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>The update server returned a release manifest that is too large.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>The update request timed out. Please try again later.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>The update server returned an empty release manifest.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>The update server supplied an invalid download link.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_list_refresh.cpp" line="+66"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+20"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+136"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+26"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+47"/>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>No Linux devices available</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>Show Combined</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>Show Separate</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>Processor count unavailable</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logical processor</numerusform>
            <numerusform>%n logical processors</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_graphs.cpp" line="+100"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+27"/>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="+74"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Physical disk</source>
        <translation>Physical disk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>Network adapter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>S: %1  R: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>Power access restricted</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>Power unavailable</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>Whole machine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>Temperature unavailable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>%1 device</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+83"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>Utilization</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>Current clock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>Power draw</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+104"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-2"/>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+63"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-15"/>
        <location line="+17"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+166"/>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>Max clock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>Memory clock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>Max memory clock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>Power limit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>Dedicated GPU memory</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>Shared GPU memory</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+276"/>
        <source>Video encode</source>
        <translation>Video encode</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+2"/>
        <source>Video decode</source>
        <translation>Video decode</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>Graphics API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>Driver version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>Physical location</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-85"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-26"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Link speed</source>
        <translation>Link speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>Utilization history</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>Overall CPU utilization history</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>Memory utilization history</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>Disk active time history</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>Total network throughput history</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>GPU utilization history</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-2"/>
        <source>Power consumption</source>
        <translation>Power consumption</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>CPU and SoC hotspot temperature history</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-103"/>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Instantaneous CPU utilization</source>
        <translation>Instantaneous CPU utilization</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>Instantaneous memory utilization</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>Instantaneous disk activity</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>Instantaneous network activity relative to recent peak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>GPU utilization</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>Instantaneous system power relative to recent peak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>CPU and SoC hotspot temperature</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>Change graph to</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>Overall utilization</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>Logical processors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>Show kernel times</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>Individual engines</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/about_dialog.cpp" line="+41"/>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="+114"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+166"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy version and build information</source>
        <translation>Copy version and build information</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-28"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-84"/>
        <location line="+62"/>
        <location line="+7"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+250"/>
        <location line="+72"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="-14"/>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>Healthy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>Total read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>Total written</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>Formatted</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>System disk</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+67"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+38"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Logical block size</source>
        <translation>Logical block size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>I/O scheduler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>Average response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART source</source>
        <translation>SMART source</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>Drive temperature</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>Power-on time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>Percentage used</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>Total received</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>Total sent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>All interfaces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>Hardware address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operational state</source>
        <translation>Operational state</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>Restricted source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>Access needed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>Least-privilege path</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+41"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-23"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="-35"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-1"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+3"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>Processes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-4"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="-165"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-1"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up time</source>
        <translation>Up time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>Base speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>Sockets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>Physical cores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>Virtualization</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>Virtual machine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Frequency driver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+97"/>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+4"/>
        <source>Cached</source>
        <translation>Cached</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>Swap used</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slots used</source>
        <translation>Slots used</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>Form factor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>Buffers</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="+7"/>
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>Memory PSI some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+68"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+251"/>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power source</source>
        <translation>Power source</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>Cycle count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>Thermal state</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-27"/>
        <source>All CPUs Combined</source>
        <translation>All CPUs Combined</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efficiency vs Performance</source>
        <translation>Efficiency vs Performance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPUs Expanded</source>
        <translation>CPUs Expanded</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overall</source>
        <translation>Overall</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+12"/>
        <source>% Utilization</source>
        <translation>% Utilization</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>% Utilization by processor class</source>
        <translation>% Utilization by processor class</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by logical processor</source>
        <translation>% Utilization by logical processor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Memory pressure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>% Active time</source>
        <translation>% Active time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Throughput</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% Utilization by engine</source>
        <translation>% Utilization by engine</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 processor utilization history graphs</source>
        <translation>%1 processor utilization history graphs</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>Choose how CPU utilization is grouped</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>Choose how GPU utilization is grouped</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>GPU graph mode</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>Performance devices</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>Select a Linux device</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>GPU engine utilization history</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>GPU memory in use</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>GPU memory usage history</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>Disk transfer rate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>Disk read and write throughput history</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-32"/>
        <source>G%1:CPU %2</source>
        <translation>G%1:CPU %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU %1</source>
        <translation>CPU %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Performance cores</source>
        <translation>Performance cores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>Efficiency cores</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>Set affinity failed: the process has exited</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>Set affinity succeeded</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>Set affinity applied to %1 of %2 threads</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>Set affinity failed: access denied</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>Set affinity failed</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>At least one processor must remain selected</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+51"/>
        <source>Force terminate process</source>
        <translation>Force terminate process</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>Terminate process</translation>
    </message>
    <message numerus="yes">
        <location line="-14"/>
        <source>Force terminate the %n selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>
            <numerusform>Force terminate the %n selected process? It is not given the chance to clean up, so unsaved data will be lost.</numerusform>
            <numerusform>Force terminate the %n selected processes? They are not given the chance to clean up, so unsaved data will be lost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Terminate the %n selected processes? Unsaved data may be lost.</source>
        <translation>
            <numerusform>Terminate the %n selected process? Unsaved data may be lost.</numerusform>
            <numerusform>Terminate the %n selected processes? Unsaved data may be lost.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>Terminate %1? Unsaved data may be lost.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>Terminate the selected process? Unsaved data may be lost.</translation>
    </message>
    <message>
        <location line="+251"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>Force terminate</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+155"/>
        <source>Terminate</source>
        <translation>Terminate</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>Set priority</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>Inspect</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>Open file location</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>Search online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>Copy process name</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>Action unavailable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>The executable path is not available for this item.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+160"/>
        <source>Go to details</source>
        <translation>Go to details</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="+98"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>That process has exited or its process ID was reused.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>Force quit process tree</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>End process tree</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1: nothing that can be ended is selected</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>This terminates the selected process and its %n descendants. Continue?</source>
        <translation>
            <numerusform>This terminates the selected process and its %n descendant. Continue?</numerusform>
            <numerusform>This terminates the selected process and its %n descendants. Continue?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>This force quits the selected process and its %n descendants.</source>
        <translation>
            <numerusform>This force quits the selected process and its %n descendant.</numerusform>
            <numerusform>This force quits the selected process and its %n descendants.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>This force quits the %1 selected processes and their descendants: %2 processes in total.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>Process tree</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>Smooth CPU readings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>Show exited processes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>Service actions unavailable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>Service action already in progress</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>Service action queue is busy</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+284"/>
        <source>%1 succeeded</source>
        <translation>%1 succeeded</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-2"/>
        <source>%1 failed: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>Starting and stopping services needs systemd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>Copy service name</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>Start &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>Stop &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>Restart &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+12"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-143"/>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+144"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+21"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+39"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-10"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-4"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+1"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent</source>
        <translation>Parent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU time</source>
        <translation>CPU time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kernel time</source>
        <translation>Kernel time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User time</source>
        <translation>User time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak memory</source>
        <translation>Peak memory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual</source>
        <translation>Virtual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File descriptors</source>
        <translation>File descriptors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice</source>
        <translation>Nice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cgroup</source>
        <translation>Cgroup</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image path</source>
        <translation>Image path</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-5"/>
        <location line="+6"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</source>
        <translation>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+83"/>
        <source>Start / Stop</source>
        <translation>Start / Stop</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+4"/>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>Starting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+12"/>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+8"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — Starting…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — Stopping…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>Unit name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+6"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-2"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+130"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unit file</source>
        <translation>Unit file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="-35"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>Display font</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>Text size</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Celsius (°C)</source>
        <translation>Celsius (°C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>High Frequency Visuals</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>Highlight Process Updates</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>Show Settings as a Dialog</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>Bytes per second (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>Bits per second (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>Network throughput</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>Open Skins Folder</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>Popout opacity</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>Full opacity while pointing at popout</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>Popout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>Popout skin</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>Some skins could not be loaded:
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>System Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>Startup apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast — 4/sec</source>
        <translation>Fast — 4/sec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>High — 2/sec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>Normal — 1/sec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>Slow — 0.5/sec</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>Color Keyed Graphs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>Use dashed lines on summary graph</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>Smooth Graph Curves</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>Compress Older History</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>History multiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>Pixels per update</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>Real-time update speed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>Default start page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>Show KAVO in Report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>Hide Kernel Threads</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>Per Core CPU Statistics</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>Check for Updates on App Start</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>Live telemetry icons</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+164"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+65"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>Notification area items</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>No notification area is currently available.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>Asking the desktop whether the shortcut is bound.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>Open with Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>Global shortcut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>Window management</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>Could not change the enabled state for &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>Copy command line</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="-2"/>
        <source>Enable / Disable</source>
        <translation>Enable / Disable</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-15"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>GPU Temperature</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>Load demand %1 · Memory stalls %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>R %1 · S %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>Scale %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>R %1 · W %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART: Errors</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART: Healthy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>GPU Power: %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>Explain System Pressure</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>Show %1 on the Performance page</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>GPUs</source>
        <translation>GPUs</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="-158"/>
        <source>System Pressure</source>
        <translation>System Pressure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>System Pressure %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>Ready!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>Waiting for all sensors to report...</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>Solid: utilization; dashed: temperature; dotted: kernel CPU.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-256"/>
        <source>CPU</source>
        <comment>Summary meter caption</comment>
        <extracomment>Caption under a narrow Summary meter of processor use; keep it to about four letters.</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <comment>Summary meter caption</comment>
        <extracomment>Caption under a narrow Summary meter of processor clock rate; keep it to about four letters.</extracomment>
        <translation>Clock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>CPU clock rate</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>CPU utilization</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>CPU utilization and temperature history</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %n CPU Processes</source>
        <translation>
            <numerusform>Top %n CPU Process</numerusform>
            <numerusform>Top %n CPU Processes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>Show the Processes page</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>Memory utilization</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>Physical memory in use</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>Memory Utilization</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>Fixed full-capacity scale</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>CPU Overview</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>CPU History</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-6"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+0"/>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+88"/>
        <source>CRITICAL</source>
        <translation>CRITICAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGH</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELEVATED</source>
        <translation>ELEVATED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOW</source>
        <translation>LOW</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</source>
        <translation>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Primary driver: %1</source>
        <translation>Primary driver: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory stalls</source>
        <translation>Memory stalls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>Load demand</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>Top memory contributors now</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>Top CPU contributors now</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PID %1</source>
        <translation>PID %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These are current contributors. Load average includes runnable and uninterruptibly waiting tasks, and both load average and PSI describe time windows; neither can be attributed exactly to this instant.</source>
        <translation>These are current contributors. Load average includes runnable and uninterruptibly waiting tasks, and both load average and PSI describe time windows; neither can be attributed exactly to this instant.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>Average Mem Use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>Average CPU Use</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Top %n Mem Processes</source>
        <translation>
            <numerusform>Top %n Mem Process</numerusform>
            <numerusform>Top %n Mem Processes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>System information categories</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+0"/>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>Copy section</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>Export category…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>Export all system information…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>Export System Information</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+26"/>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>Sign off</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>Send message</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>Switch user account</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>Manage user accounts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>Copy user name</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-13"/>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>Could not lock the session.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>This ends your own session and closes Task Manager KAVO with it. Continue?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>This ends the session and closes everything running in it. Continue?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>Could not sign off the session.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>Send message to %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>The message will appear as a desktop notification.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>Could not send the message.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>Switching user accounts is not available on this desktop.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>Could not switch to the login screen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>Could not open the user accounts settings.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>No user accounts settings panel is installed.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="-138"/>
        <location filename="../../host/linux_client/process_details/process_details_worker.cpp" line="+220"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+119"/>
        <location line="+12"/>
        <location line="+9"/>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Command line</source>
        <translation>Command line</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter environment</source>
        <translation>Filter environment</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open ports, sockets, and files</source>
        <translation>Open ports, sockets, and files</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>SSD Space</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>CPU Meter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>CPU Cores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>GPU History</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>Memory Used</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>%1 —</source>
        <translation>%1 —</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2%</source>
        <translation>%1 — %2%</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="-174"/>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>Hide sidebar</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>&amp;Process View</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>Filter current table</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>Filter by name, user, or PID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>Run &amp;new task</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>Show sidebar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>CPU package</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>Run &amp;new task…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>New &amp;Video Recording…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>Run as &amp;administrator</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>Make Text Bigger</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>Make Text Smaller</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+193"/>
        <location line="+189"/>
        <source>Displa&amp;y Color</source>
        <translation>Displa&amp;y Color</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+1"/>
        <source>&amp;Popout</source>
        <translation>&amp;Popout</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="-282"/>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>Pre&amp;vious Page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>Ne&amp;xt Page</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>Show Combined &amp;Disks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>Show Combined &amp;Network</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>Show Combined &amp;GPUs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>Disk &amp;Light Settings…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>&amp;Hide Sidebar</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>Hide Status &amp;Bar</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>S&amp;how Sidebar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>Show Status &amp;Bar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>Exit &amp;Full Screen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>&amp;Performance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>&amp;Benchmarks</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>&amp;Disk Space</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>Check for &amp;Updates…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>&amp;Provide Feedback…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>Pri&amp;vacy Promise…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>&amp;About Task Manager KAVO…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>Open in a browser</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</translation>
    </message>
    <message>
        <source>This session has no file manager to open a folder with. The path has been copied to the clipboard:

%1</source>
        <translation>This session has no file manager to open a folder with. The path has been copied to the clipboard:

%1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>&amp;Start Scan</source>
        <translation>&amp;Start Scan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;ume Scan</source>
        <translation>Res&amp;ume Scan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>&amp;Pause Scan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>S&amp;top Scan</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>You are running the current release.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>KAVO %1 is available.

Open the KAVO download page?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>The download page address is not an https web address, so it was not opened:

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO could not check for updates.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>Stop Video Recording</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>Finishing Recording…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>Starting Recording…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>The recording folder could not be created.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>The recording could not be written to %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 was saved to %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>The screensaver could not be started. Rebuild or reinstall KAVO.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>The screensaver stopped unexpectedly.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>KAVO Screensaver</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>Task Manager pages</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>&amp;Colors</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>Filter startup apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>Filter users</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>Filter services</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>Filter by process name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>Filter applications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>Filter drivers</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="-60"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-39"/>
        <source>Process actions unavailable</source>
        <translation>Process actions unavailable</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+5"/>
        <source>Process action queue is busy</source>
        <translation>Process action queue is busy</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+47"/>
        <source>Create process sample</source>
        <translation>Create process sample</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file was written to:
%1</source>
        <translation>The file was written to:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample report could not be written to %1.</source>
        <translation>The sample report could not be written to %1.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>Run as administrator</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>Settings persistence unavailable</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>Settings could not be saved: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings could not be loaded: unknown settings error</source>
        <translation>Settings could not be loaded: unknown settings error</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Settings could not be loaded: %1</source>
        <translation>Settings could not be loaded: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+74"/>
        <source>Open Provider Diagnostics</source>
        <translation>Open Provider Diagnostics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>Provider Diagnostics</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>Waiting for Linux providers</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n provider unavailable</numerusform>
            <numerusform>%n providers unavailable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n provider degraded</numerusform>
            <numerusform>%n providers degraded</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>Native providers healthy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>Open Provider Diagnostics: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 • %n processes</source>
        <translation>
            <numerusform>%1 • %n process</numerusform>
            <numerusform>%1 • %n processes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> • &lt;a href=&quot;performance-network&quot;&gt;IP %1&lt;/a&gt;</source>
        <translation> • &lt;a href=&quot;performance-network&quot;&gt;IP %1&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> • Generation %1</source>
        <translation> • Generation %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="-2"/>
        <source>Power &amp; Freq</source>
        <translation>Power &amp; Freq</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Flight Recorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>Installed Apps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>Disk Space</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benchmarks</source>
        <translation>Benchmarks</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/program/program_entry.cpp" line="+136"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Task Manager KAVO</source>
        <translation>Task Manager KAVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Linux client could not start: %1</source>
        <translation>The Linux client could not start: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>[Administrator]</source>
        <translation>[Administrator]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Linux provider unavailable</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Linux provider failed: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.cpp" line="+38"/>
        <source>%1 — Native Qt6 AppImage</source>
        <translation>%1 — Native Qt6 AppImage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Native Qt6 .deb package</source>
        <translation>%1 — Native Qt6 .deb package</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — Native Qt6</source>
        <translation>%1 — Native Qt6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.h" line="+22"/>
        <source>Task Manager KAVO is free software, provided as is, without warranty of any kind.</source>
        <translation>Task Manager KAVO is free software, provided as is, without warranty of any kind.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-127"/>
        <source>Sleeping</source>
        <translation>Sleeping</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspended</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Not responding</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="+17"/>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="-80"/>
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sockets</source>
        <comment>open network or local sockets of a process</comment>
        <translation>Sockets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pipes</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>… %1 more bytes</source>
        <translation>… %1 more bytes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The process exited before its details could be read.</source>
        <translation>The process exited before its details could be read.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-3"/>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Private memory</source>
        <translation>Private memory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page faults</source>
        <translation>Page faults</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk read</source>
        <translation>Disk read</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk write</source>
        <translation>Disk write</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read operations</source>
        <translation>Read operations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write operations</source>
        <translation>Write operations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base priority</source>
        <translation>Base priority</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-4"/>
        <source>Colour strength: %1 of 11</source>
        <translation>Colour strength: %1 of 11</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use system setting</source>
        <translation>Use system setting</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App theme</source>
        <translation>App theme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VFD Text</source>
        <translation>VFD Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour strength</source>
        <translation>Colour strength</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Visual Bloom</source>
        <translation>Visual Bloom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale the phosphor glow on meters and graph lines</source>
        <translation>Scale the phosphor glow on meters and graph lines</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High contrast is on</source>
        <translation>High contrast is on</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="-113"/>
        <location line="+5"/>
        <source>Run new task</source>
        <translation>Run new task</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the name of a program, and it will be run:</source>
        <translation>Type the name of a program, and it will be run:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not run &quot;%1&quot;.</source>
        <translation>Could not run &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Top processes</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>System information</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>Benchmark progress</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>%1 percent</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>File Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>Folder Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>Balls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>All Disks</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>Stale</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (stale)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/benchmarks/benchmarks_page.cpp" line="+86"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-65"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+0"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+0"/>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+1"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+0"/>
        <source>KAVO Score</source>
        <translation>KAVO Score</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>CPU Benchmark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>GPU Benchmark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>Disk Benchmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>Internet Benchmark</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+118"/>
        <source>% Utilization by core</source>
        <translation>% Utilization by core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>% Utilization by engine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>Performance cores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>CPU cores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Efficiency cores</source>
        <translation>Efficiency cores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>GPU cores</translation>
    </message>
    <message numerus="yes">
        <location line="-5"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%n cores</source>
        <translation>
            <numerusform>%n core</numerusform>
            <numerusform>%n cores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+7"/>
        <source>%n engines</source>
        <translation>
            <numerusform>%n engine</numerusform>
            <numerusform>%n engines</numerusform>
        </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media Engine</source>
        <translation>Media Engine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 total</source>
        <translation>%1 total</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>Thermals</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n sensors</source>
        <translation>
            <numerusform>%n sensor</numerusform>
            <numerusform>%n sensors</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>Temperature by sensor</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>%1 history</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+16"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, average %2, peak %3</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 °%2</source>
        <translation>%1 °%2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="+122"/>
        <source>REPLAY</source>
        <translation>REPLAY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>RECORDING</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>UNSAVED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>Retry Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n samples</source>
        <translation>
            <numerusform>%n sample</numerusform>
            <numerusform>%n samples</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>Safe capture limit reached; stop to save the samples collected.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>Waiting for telemetry</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>This machine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>%1 performance cores • %2 efficiency cores • %3 GPU engines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>%1 CPU cores • %2 GPU engines</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>Recorded %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>Close the replay before starting a recording.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>Waiting for the first telemetry sample.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>Choose a Flight Recorder trace to replay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>KAVO Flight Recorder (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>The recording folder could not be created.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>Voltages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>Temperatures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>Powers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>Levels (Energy Perf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Utilization</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>Clocks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>Counters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Throughput</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>Waiting…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>CPU Overview</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="-279"/>
        <source>Linux process details…</source>
        <translation>Linux process details…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+28"/>
        <source>Terminate (SIGTERM)</source>
        <translation>Terminate (SIGTERM)</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Terminate selected (SIGTERM)</source>
        <translation>Terminate selected (SIGTERM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate (SIGKILL)</source>
        <translation>Force terminate (SIGKILL)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force terminate selected (SIGKILL)</source>
        <translation>Force terminate selected (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End process tree</source>
        <translation>End process tree</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End selected process trees</source>
        <translation>End selected process trees</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force quit process tree</source>
        <translation>Force quit process tree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force quit selected process trees</source>
        <translation>Force quit selected process trees</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend (SIGSTOP)</source>
        <translation>Suspend (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suspend selected (SIGSTOP)</source>
        <translation>Suspend selected (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume (SIGCONT)</source>
        <translation>Resume (SIGCONT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resume selected (SIGCONT)</source>
        <translation>Resume selected (SIGCONT)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send signal</source>
        <translation>Send signal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interrupt (SIGINT)</source>
        <translation>Interrupt (SIGINT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hang up (SIGHUP)</source>
        <translation>Hang up (SIGHUP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop (SIGSTOP)</source>
        <translation>Stop (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue (SIGCONT)</source>
        <translation>Continue (SIGCONT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kill (SIGKILL)</source>
        <translation>Kill (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nice priority</source>
        <translation>Nice priority</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal (0)</source>
        <translation>Normal (0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low priority (10)</source>
        <translation>Low priority (10)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest priority (19)</source>
        <translation>Lowest priority (19)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location line="+5"/>
        <source>Set affinity</source>
        <translation>Set affinity</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unavailable on systems with more than %1 processors</source>
        <translation>Unavailable on systems with more than %1 processors</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Threads differ; showing their combined affinity</source>
        <translation>Threads differ; showing their combined affinity</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All processors</source>
        <translation>All processors</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="-6"/>
        <source>CPU %1</source>
        <translation>CPU %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create process sample</source>
        <translation>Create process sample</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Open file location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search online</source>
        <translation>Search online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy process name</source>
        <translation>Copy process name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process tree</source>
        <translation>Process tree</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Smooth CPU readings</source>
        <translation>Smooth CPU readings</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show exited processes</source>
        <translation>Show exited processes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expand all</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collapse all</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop following</source>
        <translation>Stop following</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow process</source>
        <translation>Follow process</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resource values</source>
        <translation>Resource values</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percents</source>
        <translation>Percents</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Task Manager KAVO is recording. Click to stop.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>A recording is already in progress.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>The recording was never started.</translation>
    </message>
    <message>
        <source>Benchmark tests</source>
        <translation>Benchmark tests</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message numerus="yes">
        <location filename="../../host/linux_client/diskspace/disk_scan_results.cpp" line="+32"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page_refresh.cpp" line="+97"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+193"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <location line="+170"/>
        <source>The scan finished with skipped items. Show details.</source>
        <translation>The scan finished with skipped items. Show details.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n folder(s) could not be read, so the total is a floor.</source>
        <translation>
            <numerusform>%n folder could not be read, so the total is a floor.</numerusform>
            <numerusform>%n folders could not be read, so the total is a floor.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For example %1.</source>
        <translation>For example %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is readable only by the system.</source>
        <translation>It is readable only by the system.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>They are readable only by the system.</source>
        <translation>They are readable only by the system.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Some items could not be read, so the total is a floor.</source>
        <translation>Some items could not be read, so the total is a floor.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Scan finished with skipped items</source>
        <translation>Scan finished with skipped items</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan has finished. These items could not be counted, so the total is incomplete.</source>
        <translation>The scan has finished. These items could not be counted, so the total is incomplete.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up to eight examples are shown. Some system-protected or unavailable items may still be skipped.</source>
        <translation>Up to eight examples are shown. Some system-protected or unavailable items may still be skipped.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+153"/>
        <source>Couldn&apos;t locate the scan history folder.</source>
        <translation>Couldn&apos;t locate the scan history folder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because the scan id is malformed.</source>
        <translation>Couldn&apos;t save scan history because the scan id is malformed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because its folder contains too many entries to manage safely.</source>
        <translation>Couldn&apos;t save scan history because its folder contains too many entries to manage safely.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history because the retained result exceeds the 16 MiB safety limit.</source>
        <translation>Couldn&apos;t save scan history because the retained result exceeds the 16 MiB safety limit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history: the snapshot file could not be written.</source>
        <translation>Couldn&apos;t save scan history: the snapshot file could not be written.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n saved scan could not be read and is not listed.</numerusform>
            <numerusform>%n saved scans could not be read and are not listed.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+141"/>
        <source>Finished scans are saved here.</source>
        <translation>Finished scans are saved here.</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-162"/>
        <source>Disk Space</source>
        <translation>Disk Space</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>Clear the scan history?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n saved scan will be removed. This cannot be undone.</numerusform>
            <numerusform>%n saved scans will be removed. This cannot be undone.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> benchmark gauge</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-174"/>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>Clear History…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>Benchmark runs will appear here as they complete.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>Date,%1 (%2),%3 (%4),Notes</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>Clear benchmark history?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>This removes every recorded run and note. There is no undo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>Benchmark history was not saved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>KAVO score %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU:</source>
        <translation>GPU:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk:</source>
        <translation>Disk:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+103"/>
        <source>Compute</source>
        <translation>Compute</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+328"/>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+37"/>
        <source>Run All Benchmarks</source>
        <translation>Run All Benchmarks</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>Score comparisons are valid only per version, per platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>This is %1 %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-21"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-29"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-181"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+34"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running all benchmarks…</source>
        <translation>Running all benchmarks…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="-4"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+20"/>
        <location line="+82"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+33"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+10"/>
        <location line="+18"/>
        <location line="+143"/>
        <location line="+16"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+162"/>
        <location line="+18"/>
        <location line="+10"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-167"/>
        <location line="+25"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>Single core</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+110"/>
        <source>Mops/sec</source>
        <translation>Mops/sec</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Multi core</source>
        <translation>Multi core</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+110"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-225"/>
        <location line="+22"/>
        <location line="+177"/>
        <source>Gop/sec</source>
        <translation>Gop/sec</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Testing one CPU core…</source>
        <translation>Testing one CPU core…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>CPU test failed: worker could not be started</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>CPU test failed: worker resource error</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>Testing all CPU cores…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>Test complete</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-283"/>
        <source>could not determine free space</source>
        <translation>could not determine free space</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough free space in the selected folder</source>
        <translation>not enough free space in the selected folder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+43"/>
        <source>Writing test file…</source>
        <translation>Writing test file…</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>the benchmark file could not be created (%1)</source>
        <translation>the benchmark file could not be created (%1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+13"/>
        <source>writing the benchmark file failed</source>
        <translation>writing the benchmark file failed</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>flushing the benchmark file failed</source>
        <translation>flushing the benchmark file failed</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+45"/>
        <source>Reading test file…</source>
        <translation>Reading test file…</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>the benchmark file could not be reopened for reading</source>
        <translation>the benchmark file could not be reopened for reading</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+18"/>
        <source>reading the benchmark file failed</source>
        <translation>reading the benchmark file failed</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+1"/>
        <location line="+97"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <source>MB/sec</source>
        <translation>MB/sec</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Test folder:</source>
        <translation>Test folder:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>Choose benchmark folder</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>Checking free space…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>Disk test failed: worker could not be started</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>Disk test failed: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-215"/>
        <location line="+22"/>
        <location line="+174"/>
        <source>Top/sec</source>
        <translation>Top/sec</translation>
    </message>
    <message>
        <location line="-165"/>
        <location line="+195"/>
        <source>GPU test failed: %1</source>
        <translation>GPU test failed: %1</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>An offscreen OpenGL surface could not be created.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+163"/>
        <source>Testing GPU compute…</source>
        <translation>Testing GPU compute…</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>GPU test failed: worker could not be started</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OpenGL 4.3 is unavailable on this system.</source>
        <translation>OpenGL 4.3 is unavailable on this system.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The offscreen OpenGL context could not be made current.</source>
        <translation>The offscreen OpenGL context could not be made current.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The OpenGL benchmark shaders could not be compiled.</source>
        <translation>The OpenGL benchmark shaders could not be compiled.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The offscreen OpenGL target is incomplete.</source>
        <translation>The offscreen OpenGL target is incomplete.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Testing GPU graphics…</source>
        <translation>Testing GPU graphics…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>This measured %1, a software renderer running on the CPU rather than a GPU.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>Test complete. %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-197"/>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+134"/>
        <location line="+1"/>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>not enough memory for the upload payload</source>
        <translation>not enough memory for the upload payload</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>Testing upload speed…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>Testing download speed…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>The download test received no usable data.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>The upload test sent no usable data.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>Internet test failed: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>Disk activity lights</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>Use Left and Right to choose a disk, then Enter to open it.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>Disk usage map</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-184"/>
        <source>Waiting for telemetry</source>
        <translation>Waiting for telemetry</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>Replay…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>Close Replay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>Replay position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>Drag to move through the recording</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Performance cores</source>
        <translation>Performance cores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Efficiency cores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU cores</source>
        <translation>GPU cores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Engine</source>
        <translation>Media Engine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermals</source>
        <translation>Thermals</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>Unsaved Flight Recorder trace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>The Flight Recorder trace could not be saved. Close and discard the captured trace?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>Power and frequency sensors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+58"/>
        <location line="+18"/>
        <source>CPU core activity</source>
        <translation>CPU core activity</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_process_section.cpp" line="+69"/>
        <source>TOP 0 PROCESSES</source>
        <translation>TOP 0 PROCESSES</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+31"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open processes</source>
        <translation>Open processes</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>TOP %1 PROCESS</source>
        <translation>TOP %1 PROCESS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP %1 PROCESSES</source>
        <translation>TOP %1 PROCESSES</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1, CPU %2</source>
        <translation>%1, CPU %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>MEM</source>
        <translation>MEM</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-68"/>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+0"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISK</source>
        <translation>DISK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NET</source>
        <translation>NET</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>POWER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>ALERT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>Thermal alerts</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+65"/>
        <source>%1 performance</source>
        <translation>%1 performance</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 performance, %2</source>
        <translation>%1 performance, %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CPU core activity, unavailable</source>
        <translation>CPU core activity, unavailable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU core activity, %1 logical processors</source>
        <translation>CPU core activity, %1 logical processors</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>R: %1</source>
        <translation>R: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W: %1</source>
        <translation>W: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 performance, %2, %3</source>
        <translation>%1 performance, %2, %3</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+28"/>
        <location line="+132"/>
        <source>KAVO Popout</source>
        <translation>KAVO Popout</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Change popout placement and skin</source>
        <translation>Change popout placement and skin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>Turn the popout off</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>Recording starts…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>Recording starts in %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>Recording transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>Space starts or stops a recording of the current page.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>Recording time %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>Not recording</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>Selection details</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>Select a single entry for detail information.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>Performance history graph</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>Click for History</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, average %2, peak %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/widgets/ranked_list_rows.cpp" line="+16"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-116"/>
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanned</source>
        <translation>Scanned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk scan progress</source>
        <translation>Disk scan progress</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>What the scan measures.</source>
        <translation>What the scan measures.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View:</source>
        <translation>View:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+142"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Press Start to measure this disk.</source>
        <translation>Press Start to measure this disk.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Largest Files</source>
        <translation>Largest Files</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>File Type</source>
        <translation>File Type</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stop scanning %1?</source>
        <translation>Stop scanning %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan is %1% through. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>The scan is %1% through. Stopping keeps what has been measured so far on screen, but does not save it to history.</translation>
    </message>
    <message>
        <source>%1 across %2 measured so far. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>%1 across %2 measured so far. Stopping keeps what has been measured so far on screen, but does not save it to history.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t ask again</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop Scanning</source>
        <translation>Stop Scanning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep Scanning</source>
        <translation>Keep Scanning</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/diskspace/disk_space_page_refresh.cpp" line="-49"/>
        <source>%n mounted filesystems</source>
        <translation>
            <numerusform>%n mounted filesystem</numerusform>
            <numerusform>%n mounted filesystems</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>%1 of %2 used, %3 free</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Capacity unavailable</source>
        <translation>Capacity unavailable</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file types</source>
        <translation>
            <numerusform>%n file type</numerusform>
            <numerusform>%n file types</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n folders</source>
        <translation>
            <numerusform>Largest %n folder</numerusform>
            <numerusform>Largest %n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n files</source>
        <translation>
            <numerusform>Largest %n file</numerusform>
            <numerusform>Largest %n files</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Partial</source>
        <translation>Partial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paused — %1 across %2 so far</source>
        <translation>Paused — %1 across %2 so far</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scanning — %1 across %2 so far</source>
        <translation>Scanning — %1 across %2 so far</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2 across %3</source>
        <translation>%1 — %2 across %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped — %1 across %2 measured</source>
        <translation>Stopped — %1 across %2 measured</translation>
    </message>
    <message>
        <source>Scan abandoned: a folder did not respond</source>
        <translation>Scan abandoned: a folder did not respond</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s) could not be measured</source>
        <translation>
            <numerusform>%n item could not be measured</numerusform>
            <numerusform>%n items could not be measured</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-55"/>
        <source>Not scanned yet</source>
        <translation>Not scanned yet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largest Types</source>
        <translation>Largest Types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest Folders</source>
        <translation>Largest Folders</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Couldn&apos;t load the saved scan of %1: its file is missing or unreadable.</source>
        <translation>Couldn&apos;t load the saved scan of %1: its file is missing or unreadable.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Couldn&apos;t delete the saved scan of %1.</source>
        <translation>Couldn&apos;t delete the saved scan of %1.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page_run.cpp" line="+45"/>
        <source>Choose Folder…</source>
        <translation>Choose Folder…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose a folder to measure</source>
        <translation>Choose a folder to measure</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Disk scan failed: worker could not be started</source>
        <translation>Disk scan failed: worker could not be started</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Disk scan failed: worker resource error</source>
        <translation>Disk scan failed: worker resource error</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_interlude.cpp" line="+35"/>
        <source>Easter egg</source>
        <translation>Easter egg</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Top processes</translation>
    </message>
    <message>
        <source>Benchmark history</source>
        <translation>Benchmark history</translation>
    </message>
    <message>
        <source>Scan history</source>
        <translation>Scan history</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Start scan</source>
        <translation>Start scan</translation>
    </message>
    <message>
        <source>Start measuring this disk</source>
        <translation>Start measuring this disk</translation>
    </message>
    <message>
        <source>the user-side helper is not running</source>
        <translation>the user-side helper is not running</translation>
    </message>
    <message>
        <source>the user-side helper has ended</source>
        <translation>the user-side helper has ended</translation>
    </message>
    <message>
        <source>the user-side helper did not answer in time</source>
        <translation>the user-side helper did not answer in time</translation>
    </message>
    <message>
        <source>the user-side helper answered out of turn</source>
        <translation>the user-side helper answered out of turn</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a file</source>
        <translation>the user-side helper handed over something other than a file</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a folder</source>
        <translation>the user-side helper handed over something other than a folder</translation>
    </message>
    <message>
        <source>KAVO logo</source>
        <translation>KAVO logo</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a socket</source>
        <translation>the user-side helper handed over something other than a socket</translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="+598"/>
        <source>Remote connections</source>
        <translation>Remote connections</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="-375"/>
        <source>Allow Remote Connections</source>
        <translation>Allow Remote Connections</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The pairing data could not be saved.</source>
        <translation>The pairing data could not be saved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones cannot discover this computer because the Avahi service is not running. Type the address shown above on the phone instead.</source>
        <translation>Phones cannot discover this computer because the Avahi service is not running. Type the address shown above on the phone instead.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pairing is confirmed by comparing a code shown on both screens, so nothing secret crosses the network. Everything after that is encrypted to the phone that paired.</source>
        <translation>Pairing is confirmed by comparing a code shown on both screens, so nothing secret crosses the network. Everything after that is encrypted to the phone that paired.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Pair a Phone…</source>
        <translation>Pair a Phone…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opens a three-minute window. Only during it can a new phone pair, and only during it does this computer make itself visible to phones on the network.</source>
        <translation>Opens a three-minute window. Only during it can a new phone pair, and only during it does this computer make itself visible to phones on the network.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+264"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Check that this code is the one on the phone, then confirm. If they differ, something else is on the line — do not confirm.</source>
        <translation>Check that this code is the one on the phone, then confirm. If they differ, something else is on the line — do not confirm.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>They match — pair</source>
        <translation>They match — pair</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They do not match</source>
        <translation>They do not match</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Identity…</source>
        <translation>Reset Identity…</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Addresses</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Paired phones</source>
        <translation>Paired phones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forget All</source>
        <translation>Forget All</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No network address found. Connect this computer to a network.</source>
        <translation>No network address found. Connect this computer to a network.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None yet.</source>
        <translation>None yet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops this phone connecting until it is paired again.</source>
        <translation>Stops this phone connecting until it is paired again.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No phone is watching.</source>
        <translation>No phone is watching.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset the remote identity?</source>
        <translation>Reset the remote identity?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved identity cannot be read, so no phone can connect. Resetting it creates a new identity and removes every paired phone. Each phone must be paired again.</source>
        <translation>The saved identity cannot be read, so no phone can connect. Resetting it creates a new identity and removes every paired phone. Each phone must be paired again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Identity</source>
        <translation>Reset Identity</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Listening on port %1</source>
        <translation>Listening on port %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Not listening</source>
        <translation>Not listening</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>The saved remote identity is unreadable.</source>
        <translation>The saved remote identity is unreadable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved pairing data could not be read. Remote connections were not started.</source>
        <translation>The saved pairing data could not be read. Remote connections were not started.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pairing data could not be saved. Remote connections were not started.</source>
        <translation>The pairing data could not be saved. Remote connections were not started.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The saved remote identity could not be reset.</source>
        <translation>The saved remote identity could not be reset.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port %1 is already in use. Another copy of Task Manager KAVO may be running.</source>
        <translation>Port %1 is already in use. Another copy of Task Manager KAVO may be running.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system did not allow listening on port %1.</source>
        <translation>The system did not allow listening on port %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote connections could not listen on port %1: %2</source>
        <translation>Remote connections could not listen on port %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refused a connection from %1: only local networks and your own tailnet are accepted.</source>
        <translation>Refused a connection from %1: only local networks and your own tailnet are accepted.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refused a connection from %1: too many connections are already open.</source>
        <translation>Refused a connection from %1: too many connections are already open.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused a connection from %1: too many connections from one address.</source>
        <translation>Refused a connection from %1: too many connections from one address.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lets the Task Manager KAVO app on an iPhone show this computer&apos;s Summary and Performance pages. Press Pair a Phone… below, then check that both screens show the same six characters. Both devices must be on the same network.</source>
        <translation>Lets the Task Manager KAVO app on an iPhone show this computer&apos;s Summary and Performance pages. Press Pair a Phone… below, then check that both screens show the same six characters. Both devices must be on the same network.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not seen yet</source>
        <translation>not seen yet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>seen just now</source>
        <translation>seen just now</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>seen %1m ago</source>
        <translation>seen %1m ago</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seen %1h ago</source>
        <translation>seen %1h ago</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seen %1d ago</source>
        <translation>seen %1d ago</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 wants to pair</source>
        <translation>%1 wants to pair</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for a phone… %1s</source>
        <translation>Waiting for a phone… %1s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ends this session now. %1 stays paired and can reconnect.</source>
        <translation>Ends this session now. %1 stays paired and can reconnect.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_viewer_indicator.cpp" line="+103"/>
        <source>No phone is connected</source>
        <translation>No phone is connected</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is watching this computer. Click to see details.</source>
        <translation>%1 is watching this computer. Click to see details.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 phones are watching this computer (%2). Click to see details.</source>
        <translation>%1 phones are watching this computer (%2). Click to see details.</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>% Utilization over 60 seconds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>Memory in use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>Active time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>Network throughput</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>GPU utilization</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>Neural engine activity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>SoC package power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>CPU package power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>System power consumption</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>Hotspot temperature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Utilization</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>Low power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Power Mode</source>
        <translation>Low Power Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>SoC package</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>CPU package</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logical processor</numerusform>
            <numerusform>%n logical processors</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>AC Power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>A native provider is unavailable</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>A native provider is degraded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>Native providers healthy</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-31"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+63"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+38"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to do; this is how the source works</source>
        <translation>Nothing to do; this is how the source works</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>Nothing to do; this machine does not offer it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>Grant the read the reference describes; running elevated is not needed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>Install or start the component the reference names</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>Run the client elevated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>Nothing to install or grant; report it if it persists</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>Affects</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-45"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+4"/>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+389"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+203"/>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-335"/>
        <location line="+223"/>
        <location line="+4"/>
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <location line="-215"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-92"/>
        <source>Time since boot</source>
        <translation>Time since boot</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time remaining</source>
        <translation>Time remaining</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Supported</source>
        <translation>Supported</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>Degraded</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>Unsupported</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>Not applicable</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>Average response time</translation>
    </message>
    <message>
        <location line="-4"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Active time</source>
        <translation>Active time</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Hardware Overview</source>
        <translation>Hardware Overview</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+230"/>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+32"/>
        <source>Logical processors</source>
        <translation>Logical processors</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Physical cores</source>
        <translation>Physical cores</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Sockets</source>
        <translation>Sockets</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+224"/>
        <location line="+55"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location line="-271"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+68"/>
        <source>Distribution</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Virtual machine</source>
        <translation>Virtual machine</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Performance cores</source>
        <translation>Performance cores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Efficiency cores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NUMA nodes</source>
        <translation>NUMA nodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base frequency</source>
        <translation>Base frequency</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current frequency</source>
        <translation>Current frequency</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L1 cache</source>
        <translation>L1 cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L2 cache</source>
        <translation>L2 cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L3 cache</source>
        <translation>L3 cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Frequency driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency governor</source>
        <translation>Frequency governor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power preference</source>
        <translation>Power preference</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtualization</source>
        <translation>Virtualization</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Physical memory</source>
        <translation>Physical memory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cached</source>
        <translation>Cached</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buffers</source>
        <translation>Buffers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel slab</source>
        <translation>Kernel slab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap in use</source>
        <translation>Swap in use</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap total</source>
        <translation>Swap total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Committed</source>
        <translation>Committed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commit limit</source>
        <translation>Commit limit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Memory pressure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stall (PSI some, 10s)</source>
        <translation>Stall (PSI some, 10s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page ins</source>
        <translation>Page ins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page outs</source>
        <translation>Page outs</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+237"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-37"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Form factor</source>
        <translation>Form factor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Populated slots</source>
        <translation>Populated slots</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total slots</source>
        <translation>Total slots</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Power source</source>
        <translation>Power source</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Package power</source>
        <translation>Package power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power</source>
        <translation>System power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery charge</source>
        <translation>Battery charge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cycle count</source>
        <translation>Cycle count</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low power mode</source>
        <translation>Low power mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal state</source>
        <translation>Thermal state</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Read since boot</source>
        <translation>Read since boot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written since boot</source>
        <translation>Written since boot</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read rate</source>
        <translation>Read rate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write rate</source>
        <translation>Write rate</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-1"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>Operating System</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Native Providers</source>
        <translation>Native Providers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Capabilities</source>
        <translation>Capabilities</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+51"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory in use</source>
        <translation>Memory in use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated memory</source>
        <translation>Dedicated memory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared memory</source>
        <translation>Shared memory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum clock</source>
        <translation>Maximum clock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory clock</source>
        <translation>Memory clock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum memory clock</source>
        <translation>Maximum memory clock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power draw</source>
        <translation>Power draw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power limit</source>
        <translation>Power limit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Utilization</source>
        <translation>Utilization</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>Video encode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>Video decode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>Graphics API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotational</source>
        <translation>Rotational</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>System disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logical block size</source>
        <translation>Logical block size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduler</source>
        <translation>Scheduler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-49"/>
        <source>Healthy</source>
        <translation>Healthy</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="-118"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-180"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+2"/>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Restarting</source>
        <translation>Restarting</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Hardware address</source>
        <translation>Hardware address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 address</source>
        <translation>IPv4 address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 address</source>
        <translation>IPv6 address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network name</source>
        <translation>Network name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal strength</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel frequency</source>
        <translation>Channel frequency</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link speed</source>
        <translation>Link speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total received</source>
        <translation>Total received</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total sent</source>
        <translation>Total sent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive rate</source>
        <translation>Receive rate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send rate</source>
        <translation>Send rate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kernel release</source>
        <translation>Kernel release</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processes</source>
        <translation>Processes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load average (1 min)</source>
        <translation>Load average (1 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>Load average (5 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>Load average (15 min)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runnable tasks</source>
        <translation>Runnable tasks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total tasks</source>
        <translation>Total tasks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User sessions</source>
        <translation>User sessions</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1 (%2 running, %3 failed)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Startup items</source>
        <translation>Startup items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running as</source>
        <translation>Running as</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Requested interval</source>
        <translation>Requested interval</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual interval</source>
        <translation>Actual interval</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance devices</source>
        <translation>Performance devices</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware sensors</source>
        <translation>Hardware sensors</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+92"/>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last good generation</source>
        <translation>Last good generation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data age</source>
        <translation>Data age</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>Sample duration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consecutive failures</source>
        <translation>Consecutive failures</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dropped events</source>
        <translation>Dropped events</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Native error</source>
        <translation>Native error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Generation</source>
        <translation>Generation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schema version</source>
        <translation>Schema version</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sampled at</source>
        <translation>Sampled at</translation>
    </message>
</context>
<context>
    <name>WholeMachineTile</name>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="+159"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="-216"/>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-6"/>
        <source>CPU Power</source>
        <translation>CPU Power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+78"/>
        <source>%1 GbE</source>
        <translation>%1 GbE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Gb/s combined</source>
        <translation>%1 Gb/s combined</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Gb/s</source>
        <translation>%1 Gb/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Mb/s Wi-Fi</source>
        <translation>%1 Mb/s Wi-Fi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
</context>
</TS>
