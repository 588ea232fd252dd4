<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConnectionsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_classification.cpp" line="+28"/>
        <location line="+15"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Established</source>
        <translation>Hergestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN sent</source>
        <translation>SYN gesendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>SYN empfangen</translation>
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
        <translation>Geschlossen</translation>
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
        <translation>Lauschend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>Wird geschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Alle Schnittstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>Loopback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>Lokales Netzwerk</translation>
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
        <translation>Lokale IPC</translation>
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
        <translation>Bildschirmfreigabe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datagram</source>
        <translation>Datagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-4"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX stream</source>
        <translation>UNIX-Stream</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX datagram</source>
        <translation>UNIX-Datagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnamed socket</source>
        <translation>Unbenannter Socket</translation>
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
        <translation>Kernel / nicht verfügbar</translation>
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
        <translation>Besitzer: %1
UID: %2
Lokal: %3
Remote: %4
Socket-Inode: %5
Beobachtet seit: %6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>Socket-Tabellen sind in diesem Netzwerk-Namespace nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>Einige Socket-Tabellen konnten nicht gelesen werden; die Ergebnisse sind unvollständig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>Verbindungen im Netzwerk-Namespace dieses Prozesses</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>Socket-Besitzer sind nicht verfügbar; Endpunkte werden trotzdem angezeigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Ergebnisgrenze erreicht; Zahlen sind Mindestwerte.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>Globale Verbindungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>Zeile auswählen, um Route und Besitzer anzuzeigen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>Lokaler Endpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>Ziel / Dienst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>Erreichbarkeit</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-102"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>Alle Verbindungen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>Lauschende Ports anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>Öffentliche Listener anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>Ports anzeigen, die auf allen Schnittstellen oder einer öffentlichen Adresse lauschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>Systemverkehr  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>Offene Netzwerkverbindungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>Sortierbare Socket-Liste; Zeilen mit den Bereichsfiltern eingrenzen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected connection route</source>
        <translation>Route der ausgewählten Verbindung</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>Der Worker zum Erfassen der Verbindungen konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>Die Erfassung der Verbindungen wurde nach einem Ressourcenfehler beendet.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> +%1 weitere</translation>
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
        <translation>Medien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applications</source>
        <translation>Apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>DriversWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_widget.cpp" line="+61"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+10"/>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <location line="-68"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+8"/>
        <source>Not loaded</source>
        <translation>Nicht geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-2"/>
        <source>Built-in</source>
        <translation>Integriert</translation>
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
        <translation>Kernel-Module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+53"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+7"/>
        <source>Used by</source>
        <translation>Abhängige</translation>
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
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Drivers</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+4"/>
        <source>Kernel memory</source>
        <translation>Kernel-Speicher</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading kernel modules…</source>
        <translation>Kernel-Module werden gelesen…</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Updated %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Module collection stopped after a resource error.</source>
        <translation>Die Erfassung der Module wurde nach einem Ressourcenfehler beendet.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_table.cpp" line="+172"/>
        <source>%1 shown</source>
        <translation>%1 angezeigt</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_collector.cpp" line="+25"/>
        <source>Kernel modules for Linux %1</source>
        <translation>Kernel-Module für Linux %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installed-module inventory is unavailable; showing loaded modules only.</source>
        <translation>Die Liste der installierten Module ist nicht verfügbar; nur geladene Module werden angezeigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loaded-module states are unavailable; showing the on-disk inventory only.</source>
        <translation>Der Status der geladenen Module ist nicht verfügbar; nur die Module auf dem Datenträger werden angezeigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kernel modules could not be enumerated on this system.</source>
        <translation>Die Kernel-Module konnten auf diesem System nicht ermittelt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Ergebnisgrenze erreicht; Zahlen sind Mindestwerte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · The installed-module list stopped at %1 entries; modules that are not loaded may be missing from it.</source>
        <translation> · Die Liste der installierten Module endet nach %1 Einträgen; nicht geladene Module fehlen darin möglicherweise.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Module collection worker could not be started.</source>
        <translation>Der Worker zum Erfassen der Module konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-18"/>
        <source>%1 · taint %2</source>
        <translation>%1 · Taint %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n references</source>
        <translation>
            <numerusform>%n Referenz</numerusform>
            <numerusform>%n Referenzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n references · %1</source>
        <translation>
            <numerusform>%n Referenz · %1</numerusform>
            <numerusform>%n Referenzen · %1</numerusform>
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
        <translation>Quellversion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Depends on</source>
        <translation>Abhängig von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This module is built into the kernel image, so it cannot be unloaded.</source>
        <translation>Dieses Modul ist fest in das Kernel-Image eingebaut und kann daher nicht entladen werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other modules or kernel subsystems hold references to this module, so the kernel would refuse to unload it.</source>
        <translation>
            <numerusform>%n anderes Modul oder Kernel-Subsystem hält eine Referenz auf dieses Modul, daher würde der Kernel das Entladen verweigern.</numerusform>
            <numerusform>%n andere Module oder Kernel-Subsysteme halten Referenzen auf dieses Modul, daher würde der Kernel das Entladen verweigern.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be done from here.</source>
        <translation>Zum Entladen eines Kernel-Moduls sind Administratorrechte nötig (modprobe -r), daher ist es hier nicht möglich.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Module details</source>
        <translation>Moduldetails</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+112"/>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Copy details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Unload</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Action unavailable</source>
        <translation>Aktion nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The module file is no longer on disk.</source>
        <translation>Die Moduldatei ist nicht mehr auf dem Datenträger vorhanden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-15"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unloading</source>
        <translation>Wird entladen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proprietary</source>
        <translation>Proprietär</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unsigned</source>
        <translation>Unsigniert</translation>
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
        <translation>Das AppImage und die Desktop-Einträge, die es starten, werden in den Papierkorb verschoben; das lässt sich rückgängig machen, bis der Papierkorb geleert wird. Dokumente und andere selbst erstellte Dateien bleiben unberührt.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+12"/>
        <source>These could not be removed:</source>
        <translation>Folgendes konnte nicht entfernt werden:</translation>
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
        <translation>Desktop-Eintrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_app_uninstaller.cpp" line="+254"/>
        <source>The administrator prompt was dismissed.</source>
        <translation>Die Administrator-Abfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The administrator password was not accepted, or no authentication agent was running to ask for it.</source>
        <translation>Das Administratorpasswort wurde nicht akzeptiert, oder es lief kein Authentifizierungsagent, der danach fragen konnte.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 was uninstalled.</source>
        <translation>%1 wurde deinstalliert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="+156"/>
        <source>%1 could not be uninstalled.</source>
        <translation>%1 konnte nicht deinstalliert werden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_apps_widget.cpp" line="+150"/>
        <source>Applications</source>
        <translation>Apps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User installed</source>
        <translation>Pro Benutzer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System installed</source>
        <translation>Systemweit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Installed applications</source>
        <translation>Installierte Anwendungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <translation>Anwendung</translation>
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
        <translation>Anbieter</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Scope</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Waiting for the installed-application census</source>
        <translation>Warten auf die Erfassung der installierten Anwendungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show packages without desktop entries</source>
        <translation>Pakete ohne Desktop-Eintrag anzeigen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Application details</source>
        <translation>Anwendungsdetails</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+166"/>
        <location line="+133"/>
        <source>Uninstall…</source>
        <translation>Deinstallieren…</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installation scope</source>
        <translation>Installationsbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <location line="+124"/>
        <location line="+11"/>
        <source>Scanning for installed applications…</source>
        <translation>Installierte Anwendungen werden gesucht…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Uninstall %n Apps…</source>
        <translation>
            <numerusform>%n App deinstallieren…</numerusform>
            <numerusform>%n Apps deinstallieren…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Installed application inventory · showing last complete census</source>
        <translation>Liste der installierten Anwendungen · letzte vollständige Erfassung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed application inventory</source>
        <translation>Liste der installierten Anwendungen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="-81"/>
        <source>The package manager will remove it for every user of this computer. Your system may ask for an administrator&apos;s password first. KAVO cannot undo this.</source>
        <translation>Der Paketmanager entfernt die Anwendung für alle Benutzer dieses Computers. Das System fragt eventuell zuerst nach einem Administratorpasswort. KAVO kann dies nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dnf also removes any installed package that depends on it, and the dependencies nothing else needs.</source>
        <translation>dnf entfernt auch alle installierten Pakete, die davon abhängen, sowie Abhängigkeiten, die sonst nichts mehr benötigt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KAVO could not find %1 on this system.</source>
        <translation>KAVO konnte %1 auf diesem System nicht finden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO cannot tell which package installed %1, so it has no way to uninstall it.</source>
        <translation>KAVO kann nicht feststellen, welches Paket %1 installiert hat, und kann es daher nicht deinstallieren.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Uninstalling %1 needs administrator rights, which KAVO asks for through polkit&apos;s pkexec. This system does not have pkexec.</source>
        <translation>Zum Deinstallieren von %1 sind Administratorrechte nötig, die KAVO über pkexec von polkit anfordert. Auf diesem System ist pkexec nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Flatpak will remove it for your account. Its data in your home folder is kept. KAVO cannot undo this.</source>
        <translation>Flatpak entfernt die Anwendung für Ihr Konto. Ihre Daten im persönlichen Ordner bleiben erhalten. KAVO kann dies nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is an essential package, and removing it could leave the system unable to start. KAVO will not remove it.</source>
        <translation>%1 ist ein essenzielles Paket; ohne es startet das System möglicherweise nicht mehr. KAVO entfernt es nicht.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 belongs to the rpm package %2, which KAVO removes only through dnf, and this system does not have dnf.</source>
        <translation>%1 gehört zum rpm-Paket %2, das KAVO nur über dnf entfernt, und auf diesem System ist dnf nicht vorhanden.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+7"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… und %n weiteres.</numerusform>
            <numerusform>… und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These packages will be removed as well:</source>
        <translation>Diese Pakete werden ebenfalls entfernt:</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+58"/>
        <location line="+14"/>
        <source>Nothing Was Removed</source>
        <translation>Nichts wurde entfernt</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Move to Trash</source>
        <translation>In den Papierkorb werfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstaller_seams.cpp" line="+22"/>
        <location line="+16"/>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstall %1?</source>
        <translation>%1 deinstallieren?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Uninstall %n applications?</source>
        <translation>
            <numerusform>%n Anwendung deinstallieren?</numerusform>
            <numerusform>%n Anwendungen deinstallieren?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>They are removed one after another by the tool that installed each: package removals apply to every user of this computer and may each ask for an administrator&apos;s password, and AppImages go to the Trash. KAVO cannot undo a removal that does not go to the Trash.</source>
        <translation>Sie werden nacheinander mit dem Werkzeug entfernt, das sie jeweils installiert hat: Paketentfernungen gelten für alle Benutzer dieses Computers und fragen eventuell jeweils nach einem Administratorpasswort, AppImages kommen in den Papierkorb. KAVO kann eine Entfernung, die nicht über den Papierkorb geht, nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>These cannot be uninstalled and will be skipped:</source>
        <translation>Diese können nicht deinstalliert werden und werden übersprungen:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 applications were uninstalled.</source>
        <translation>%1 von %2 Anwendungen wurden deinstalliert.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Was Moved to the Trash</source>
        <translation>%1 wurde in den Papierkorb verschoben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 item, %1, moved to the Trash.</source>
        <translation>1 Element, %1, wurde in den Papierkorb verschoben.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n items, %1, moved to the Trash.</source>
        <translation>
            <numerusform>%n Element, %1, wurde in den Papierkorb verschoben.</numerusform>
            <numerusform>%n Elemente, %1, wurden in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — hat keine lesbare skin.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — wurde für eine andere Version erstellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — ist kein gültiger Skin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — wiederholt einen vorhandenen Skin-Namen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — enthält ein zu großes Bild</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Schwebend</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>Popout ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>Popout auf dem Desktop hinter allen Fenstern ablegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>Popout als normales schwebendes Fenster anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>Popout über allen anderen Fenstern halten</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>Schlafend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Reagiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>Datenträger lesen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>Datenträger schreiben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>Virtuell</translation>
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
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Applications</source>
        <translation>Apps</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+53"/>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+1"/>
        <source>Background processes</source>
        <translation>Hintergrundprozesse</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>Datenträger-LEDs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash duration:</source>
        <translation>Blinkdauer:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  nicht eingehängt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  aus</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>Energie &amp; Takt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Flugschreiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>Benchmarks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>Neue Videoaufnahme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Task Manager KAVO nimmt die gewählte Seite auf und zeichnet sie weiter auf, während Sie an anderer Stelle in der App arbeiten. Zum Beenden die Stopp-Taste in der Statusleiste anklicken.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1 (auf diesem Rechner nicht verfügbar)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Light colour</source>
        <translation>Lichtfarbe</translation>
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
        <translation>%1 (PID %2, Benutzer %3)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   reagiert nicht</translation>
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
        <translation>Speicher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>Blockgerät</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>Netzwerkschnittstelle</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/window/device_list.cpp" line="+148"/>
        <source>Thermals</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+48"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+136"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+2"/>
        <location line="+2"/>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>Das Zertifikat des Servers ist auf diesem Computer nicht vertrauenswürdig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>Das Zertifikat des Servers wurde für einen anderen Namen ausgestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>Das Zertifikat des Servers ist abgelaufen oder noch nicht gültig. Bitte Datum und Uhrzeit dieses Computers prüfen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>Das Zertifikat des Servers wurde widerrufen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>Das Zertifikat des Servers ist nicht zur Absicherung eines Servers gültig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>Das Zertifikat des Servers ist ungültig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>Die sichere Verbindung zum Server hat eine Sicherheitsprüfung nicht bestanden.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>Möglicherweise fängt ein Proxy, VPN oder Sicherheitsprogramm sichere Verbindungen ab. Bitten Sie die dafür zuständige Person, %1 von der HTTPS-Prüfung auszunehmen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>Der Server hat mit HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>Der Name des Servers konnte nicht aufgelöst werden (DNS-Abfrage fehlgeschlagen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen oder wurde unterbrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>Es wurde keine funktionierende TLS-Bibliothek gefunden, daher konnte keine sichere Verbindung hergestellt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>Eine sichere Verbindung zum Server konnte nicht aufgebaut werden (TLS-Handshake fehlgeschlagen).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>Der Netzwerk-Proxy ist fehlgeschlagen oder hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>Die Antwort des Servers war größer als zulässig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>Die Anfrage ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>Der Update-Server hat ungültige Versionsinformationen für diese Plattform geliefert.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>Der Update-Server hat HTTP %1 zurückgegeben. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>Der Update-Server hat ein zu großes Versionsmanifest geliefert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>Zeitüberschreitung bei der Update-Anfrage. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>Der Update-Server hat ein leeres Versionsmanifest geliefert.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>Der Update-Server hat einen ungültigen Download-Link geliefert.</translation>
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
        <translation>Leistung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>Keine Linux-Geräte verfügbar</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>Zusammen anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>Getrennt anzeigen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>Prozessoranzahl nicht verfügbar</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logischer Prozessor</numerusform>
            <numerusform>%n logische Prozessoren</numerusform>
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
        <translation>Physischer Datenträger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>Netzwerkadapter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>S: %1  E: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>Energiezugriff eingeschränkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>Energie nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>Gesamtes System</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>Temperatur nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>%1-Gerät</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+83"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>Auslastung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>Aktueller Takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>Leistungsaufnahme</translation>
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
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>Max. Takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>Speichertakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>Max. Speichertakt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>Leistungsgrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>Dedizierter GPU-Speicher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>Gemeinsamer GPU-Speicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+276"/>
        <source>Video encode</source>
        <translation>Videocodierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+2"/>
        <source>Video decode</source>
        <translation>Videodecodierung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>Grafik-API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>Treiberversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>Physischer Speicherort</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-85"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-26"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Link speed</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 MBit/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>Auslastungsverlauf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>Verlauf der gesamten CPU-Auslastung</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>Verlauf der Speicherauslastung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>Verlauf der Datenträger-Aktivzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>Verlauf des gesamten Netzwerkdurchsatzes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>Verlauf der GPU-Auslastung</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-2"/>
        <source>Power consumption</source>
        <translation>Leistungsaufnahme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>Verlauf der CPU- und SoC-Hotspot-Temperatur</translation>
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
        <translation>Momentane CPU-Auslastung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>Momentane Speicherauslastung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>Momentane Datenträgeraktivität</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>Momentane Netzwerkaktivität relativ zur jüngsten Spitze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>GPU-Auslastung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>Momentane Systemleistung relativ zur jüngsten Spitze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>CPU- und SoC-Hotspot-Temperatur</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>Diagramm ändern in</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>Gesamtauslastung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>Logische Prozessoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>Kernel-Zeiten anzeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>Einzelne Engines</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/about_dialog.cpp" line="+41"/>
        <source>About %1</source>
        <translation>Über %1</translation>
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy version and build information</source>
        <translation>Versions- und Build-Informationen kopieren</translation>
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
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>Fehlerfrei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>Gelesen gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>Geschrieben gesamt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>Formatiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Systemdatenträger</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+67"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+38"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Logical block size</source>
        <translation>Logische Blockgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>E/A-Scheduler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>Mittlere Antwortzeit</translation>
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
        <translation>SMART-Quelle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>Laufwerkstemperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>Einschaltdauer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>Abnutzung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>Empfangen gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>Gesendet gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Alle Schnittstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>Hardwareadresse</translation>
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
        <translation>Betriebszustand</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>Eingeschränkte Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>Erforderlicher Zugriff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>Weg mit minimalen Rechten</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+41"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-23"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="-35"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-1"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+3"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>Prozesse</translation>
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
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>Basisgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>Sockets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>Physische Kerne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>Virtualisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>Virtuelle Maschine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Frequenztreiber</translation>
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
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+4"/>
        <source>Cached</source>
        <translation>Im Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>Swap belegt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slots used</source>
        <translation>Verwendete Steckplätze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="+7"/>
        <source>Shared</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>Speicher-PSI some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>Energie</translation>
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
        <translation>Stromquelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>Thermischer Zustand</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-27"/>
        <source>All CPUs Combined</source>
        <translation>Alle CPUs zusammen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efficiency vs Performance</source>
        <translation>Effizienz vs. Leistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPUs Expanded</source>
        <translation>CPUs einzeln</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+12"/>
        <source>% Utilization</source>
        <translation>% Auslastung</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>% Utilization by processor class</source>
        <translation>% Auslastung nach Prozessorklasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by logical processor</source>
        <translation>% Auslastung je logischem Prozessor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Speicherdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>% Active time</source>
        <translation>% Aktive Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Durchsatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% Utilization by engine</source>
        <translation>% Auslastung pro Engine</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 processor utilization history graphs</source>
        <translation>Auslastungsdiagramme für %1 Prozessoren</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>Gruppierung der CPU-Auslastung wählen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>Gruppierung der GPU-Auslastung wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>GPU-Diagrammmodus</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>Geräte der Seite „Leistung“</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>Linux-Gerät auswählen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>Verlauf der GPU-Engine-Auslastung</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>Belegter GPU-Speicher</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>Verlauf der GPU-Speichernutzung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>Datenträger-Übertragungsrate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>Verlauf des Lese- und Schreibdurchsatzes</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Write</source>
        <translation>Schreiben</translation>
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
        <translation>Leistungskerne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>Effizienzkerne</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>Zugehörigkeit festlegen fehlgeschlagen: Der Prozess wurde beendet</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>Zugehörigkeit festgelegt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>Zugehörigkeit für %1 von %2 Threads festgelegt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>Zugehörigkeit festlegen fehlgeschlagen: Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>Zugehörigkeit festlegen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>Mindestens ein Prozessor muss ausgewählt bleiben</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+51"/>
        <source>Force terminate process</source>
        <translation>Prozess abwürgen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>%1 abwürgen? Der Prozess kann nicht mehr aufräumen, ungespeicherte Daten gehen verloren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Den ausgewählten Prozess abwürgen? Er kann nicht mehr aufräumen, ungespeicherte Daten gehen verloren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>Prozess beenden</translation>
    </message>
    <message numerus="yes">
        <location line="-14"/>
        <source>Force terminate the %n selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>
            <numerusform>Den %n ausgewählten Prozess abwürgen? Er erhält keine Gelegenheit zum Aufräumen, daher gehen ungespeicherte Daten verloren.</numerusform>
            <numerusform>Die %n ausgewählten Prozesse abwürgen? Sie erhalten keine Gelegenheit zum Aufräumen, daher gehen ungespeicherte Daten verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Terminate the %n selected processes? Unsaved data may be lost.</source>
        <translation>
            <numerusform>Den %n ausgewählten Prozess beenden? Ungespeicherte Daten können verloren gehen.</numerusform>
            <numerusform>Die %n ausgewählten Prozesse beenden? Ungespeicherte Daten können verloren gehen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>%1 beenden? Ungespeicherte Daten können verloren gehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>Den ausgewählten Prozess beenden? Ungespeicherte Daten können verloren gehen.</translation>
    </message>
    <message>
        <location line="+251"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>Abwürgen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+155"/>
        <source>Terminate</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>Priorität festlegen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>Untersuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>Dateipfad öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>Online suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>Prozessnamen kopieren</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>Aktion nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>Für dieses Element ist kein Programmpfad verfügbar.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+160"/>
        <source>Go to details</source>
        <translation>Zu Details wechseln</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="+98"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>Dieser Prozess wurde beendet oder seine Prozess-ID wurde neu vergeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>KAVO führt sich selbst nicht unter „Prozesse“ auf, solange „KAVO im Bericht anzeigen“ aus ist. Einschalten?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>„Prozesse“ führt keine Kernel-Threads auf, solange „Kernel-Threads ausblenden“ an ist. Ausschalten?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>Prozessbaum abwürgen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>Prozessbaum beenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1: Nichts Beendbares ausgewählt</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>This terminates the selected process and its %n descendants. Continue?</source>
        <translation>
            <numerusform>Damit werden der ausgewählte Prozess und sein %n Nachkomme beendet. Fortfahren?</numerusform>
            <numerusform>Damit werden der ausgewählte Prozess und seine %n Nachkommen beendet. Fortfahren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>This force quits the selected process and its %n descendants.</source>
        <translation>
            <numerusform>Damit werden der ausgewählte Prozess und sein %n Nachkomme abgewürgt.</numerusform>
            <numerusform>Damit werden der ausgewählte Prozess und seine %n Nachkommen abgewürgt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>Damit werden die %1 ausgewählten Prozesse und ihre Nachkommen beendet: insgesamt %2 Prozesse. Fortfahren?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>Damit werden die %1 ausgewählten Prozesse und ihre Nachkommen abgewürgt: insgesamt %2 Prozesse.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>Sie werden sofort gestoppt, ohne aufräumen zu können. Ungespeicherte Daten gehen verloren.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>Prozessbaum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>CPU-Werte glätten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>Beendete Prozesse anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>Alle ausklappen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>Dienstaktionen nicht verfügbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>Dienstaktion läuft bereits</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>Warteschlange für Dienstaktionen ist ausgelastet</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+284"/>
        <source>%1 succeeded</source>
        <translation>%1 erfolgreich</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-2"/>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>Zum Starten und Stoppen von Diensten wird systemd benötigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>Dienstnamen kopieren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>„%1“ starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>„%1“ stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>„%1“ neu starten</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+12"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-143"/>
        <source>Running</source>
        <translation>Läuft</translation>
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
        <translation>Elternprozess</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU time</source>
        <translation>CPU-Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kernel time</source>
        <translation>Kernel-Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User time</source>
        <translation>Benutzerzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak memory</source>
        <translation>Speicherspitze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual</source>
        <translation>Virtuell</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File descriptors</source>
        <translation>Dateideskriptoren</translation>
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
        <translation>Programmpfad</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-5"/>
        <location line="+6"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</source>
        <translation>„Dienste“ kann den Dienstmanager dieses Systems nicht lesen. Unterstützt werden systemd, SysVinit, OpenRC und runit.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+83"/>
        <source>Start / Stop</source>
        <translation>Starten / Stoppen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+4"/>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <translation>Wird gestoppt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+12"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+8"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — Wird gestartet…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — Wird gestoppt…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>Unit-Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>Anzeigename</translation>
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
        <translation>Unit-Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="-35"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>Anzeigeschrift</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>Textgröße</translation>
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
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>Flüssige Darstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>Diagramme und Zeiger zwischen Datenaktualisierungen flüssig bewegen. Ausschalten, um nur bei neuen Daten neu zu zeichnen und die CPU-Last zu minimieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>Prozessänderungen hervorheben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>Eine Prozesszeile leuchtet kurz auf, wenn sich ihr Rang oder ihre Werte ändern, und blendet dann aus. Ausschalten, damit die Prozesslisten ruhig bleiben; die Werte werden trotzdem genauso oft aktualisiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>Einstellungen als Dialog</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>Einstellungen in einem schwebenden Fenster statt auf dieser Seite öffnen, damit der Rest der Anwendung daneben nutzbar bleibt. Jede Einstellung gilt sofort nach der Änderung, es gibt also nichts zu speichern – einfach schließen, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>Bytes pro Sekunde (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>Bits pro Sekunde (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>Netzwerkdurchsatz</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>Skin-Ordner öffnen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>Popout-Deckkraft</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>Volle Deckkraft beim Zeigen auf das Popout</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>Popout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>Popout-Skin</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>Einige Skins konnten nicht geladen werden:
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast — 4/sec</source>
        <translation>Schnell — 4/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>Hoch — 2/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>Normal — 1/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>Langsam — 0,5/s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>Farbcodierte Diagramme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>Gestrichelte Linien im Übersichtsdiagramm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>Geglättete Kurven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>Älteren Verlauf stauchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>Verlaufsfaktor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>Ältere Zeit wird gleitend gestaucht. Bei 15× enthalten vier gleich breite Bereiche 1×, 2×, 4× und 8× Verlauf; das aktuelle Viertel folgt dem Raster 1:1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>Pixel pro Aktualisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>Jede Datenaktualisierung rückt das Diagramm um so viele Pixel vor; die Bewegung erfolgt zwischen den Aktualisierungen in ganzen Pixelschritten.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>Standard-Startseite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>KAVO im Bericht anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>Kernel-Threads ausblenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>Lässt die eigenen Threads des Kernels, etwa kworker, in den Listen „Übersicht“ und „Prozesse“ weg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>CPU-Werte pro Kern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>CPU-Nutzung in Einheiten logischer Kerne anzeigen: Ein voll ausgelasteter Kern entspricht 100 %, fünf entsprechen 500 %.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>Hält das Fenster über anderen Fenstern. Manche Linux-Desktops überlassen diese Entscheidung ihrer eigenen Fensterverwaltung und ignorieren die Anfrage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>Live-Telemetriesymbole</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+164"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+65"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>Symbole im Benachrichtigungsbereich</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>Jede gewählte Anzeige erhält ein eigenes Symbol im Benachrichtigungsbereich und wird weiter aktualisiert, während das Fenster ausgeblendet ist. Zum Ändern der Auswahl ein Symbol mit der rechten Maustaste anklicken.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>Beim Schließen wird das Fenster dorthin ausgeblendet; zum Beenden „Schließen“ im Menü eines Symbols wählen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>Derzeit ist kein Benachrichtigungsbereich verfügbar.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>Dieser Desktop bietet keine GlobalShortcuts-Portalsitzung, daher kann das Tastenkürzel nicht von hier aus zugewiesen werden. Weisen Sie die Aktion „Summon“ der Anwendung stattdessen in den Tastatureinstellungen des Desktops einer Taste zu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>Desktop wird gefragt, ob das Tastenkürzel zugewiesen ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Strg+Umschalt+Esc ruft das Fenster nicht auf. Beim Einschalten wird der Desktop gebeten, es zuzuweisen; manche Desktops öffnen dazu ihre eigenen Kürzeleinstellungen, und der Desktop behält die Zuweisung danach bei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>Warten auf Antwort des Desktops. Falls er seine Kürzeleinstellungen geöffnet hat, das Tastenkürzel dort bestätigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>%1 ruft das Fenster von überall auf, solange Task Manager KAVO läuft. Der Desktop behält die Zuweisung und stellt sie bei jedem Start wieder her.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>Das Tastenkürzel des Desktops ruft das Fenster von überall auf, solange Task Manager KAVO läuft. Der Desktop behält die Zuweisung und stellt sie bei jedem Start wieder her.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>Die Bestätigung am Desktop wurde abgebrochen, daher wurde nichts zugewiesen. Tastenkürzel erneut einschalten, um noch einmal zu fragen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>Der Desktop hat das Tastenkürzel nicht zugewiesen. Möglicherweise belegt bereits eine andere Anwendung Strg+Umschalt+Esc; wählen Sie in den Tastatureinstellungen des Desktops eine andere Taste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>Der Desktop hat nicht geantwortet. Falls seine Kürzeleinstellungen noch geöffnet sind, dort abschließen: Eine Bestätigung wird auch nachträglich wirksam.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>Mit Strg+Umschalt+Esc öffnen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>Globales Tastenkürzel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>Fensterverwaltung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>Der Aktivierungsstatus von „%1“ konnte nicht geändert werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>Befehlszeile kopieren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="-2"/>
        <source>Enable / Disable</source>
        <translation>Aktivieren / Deaktivieren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-15"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>GPU-Temperatur</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>Lastbedarf %1 · Speicherstau %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>E %1 · S %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>Skala %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>L %1 · S %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART: Fehler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART: Fehlerfrei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>GPU-Energie: %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>Systemdruck erklären</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>%1 auf der Seite „Leistung“ anzeigen</translation>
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
        <translation>Systemdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>Systemdruck %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>Bereit!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>Warten auf Meldungen aller Sensoren …</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>Durchgehend: Auslastung; gestrichelt: Temperatur; gepunktet: Kernel-CPU.</translation>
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
        <translation>Takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Takt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>CPU-Taktrate</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>CPU-Auslastung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>Verlauf von CPU-Auslastung und -Temperatur</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %n CPU Processes</source>
        <translation>
            <numerusform>Top %n CPU-Prozess</numerusform>
            <numerusform>Top %n CPU-Prozesse</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>Seite „Prozesse“ anzeigen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>Speicherauslastung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>Belegter physischer Speicher</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>Speicherauslastung</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>Feste Skala bis zur vollen Kapazität</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>CPU-Übersicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>CPU-Verlauf</translation>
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
        <translation>KRITISCH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGH</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELEVATED</source>
        <translation>ERHÖHT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOW</source>
        <translation>NIEDRIG</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</source>
        <translation>Jedes Signal wird auf der Schweregradskala eingeordnet, die die Druckkachel auf allen Plattformen verwendet: NIEDRIG unterhalb der ersten Schwelle, dann ERHÖHT ab %1, HOCH ab %2 und KRITISCH ab %3 auf der Anzeige. Der höhere Wert bestimmt die Karte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>Lastbedarf: %1 (%2)
Linux-Lastmittel über eine Minute (lauffähige oder nicht unterbrechbar wartende Tasks) ÷ %3 logische Prozessoren × 100. ERHÖHT ab %4, HOCH ab %5, KRITISCH ab %6.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>Speicherstau: %1 (%2)
Linux PSI „some“ avg10: der Anteil der letzten 10 Sekunden in Prozent, in dem mindestens ein Task auf Speicher warten musste. ERHÖHT ab %3, HOCH ab %4, KRITISCH ab %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Primary driver: %1</source>
        <translation>Hauptursache: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory stalls</source>
        <translation>Speicherstau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>Lastbedarf</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>Größte Speicherverbraucher jetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>Größte CPU-Verbraucher jetzt</translation>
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
        <translation>Dies sind die aktuellen Verbraucher. Das Lastmittel umfasst lauffähige und nicht unterbrechbar wartende Tasks, und sowohl Lastmittel als auch PSI beschreiben Zeitfenster; keines davon lässt sich genau diesem Augenblick zuordnen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>GPU-Nutzung wird nur für Ihre eigenen Prozesse gemessen. Prozesse anderer Benutzer und des Systems zeigen einen Strich.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>Ø Speichernutzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>Ø CPU-Nutzung</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Top %n Mem Processes</source>
        <translation>
            <numerusform>Top %n Speicherprozess</numerusform>
            <numerusform>Top %n Speicherprozesse</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>Kategorien der Systeminformationen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>Abschnitt kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>Kategorie exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>Alle Systeminformationen exportieren…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>Systeminformationen exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+26"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>Benutzerkonto wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>Benutzerkonten verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>Benutzernamen kopieren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-13"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>Die Sitzung konnte nicht gesperrt werden.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>Damit wird Ihre eigene Sitzung beendet und Task Manager KAVO mit ihr geschlossen. Fortfahren?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>Damit wird die Sitzung beendet und alles darin Laufende geschlossen. Fortfahren?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>Die Sitzung konnte nicht abgemeldet werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>Nachricht an %1 senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>Die Nachricht erscheint als Desktop-Benachrichtigung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>Die Nachricht konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>Benutzerkontenwechsel ist auf diesem Desktop nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>Der Anmeldebildschirm konnte nicht aufgerufen werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>Die Einstellungen für Benutzerkonten konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>Es ist kein Einstellungsmodul für Benutzerkonten installiert.</translation>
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
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter environment</source>
        <translation>Umgebung filtern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open ports, sockets, and files</source>
        <translation>Offene Ports, Sockets und Dateien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>SSD-Speicherplatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>CPU-Anzeige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>CPU-Kerne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>GPU-Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>%1 —</source>
        <translation>%1 —</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2%</source>
        <translation>%1 — %2 %</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="-174"/>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>&amp;Prozessansicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>Aktuelle Tabelle filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>Nach Name, Benutzer oder PID filtern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>&amp;Neuen Task ausführen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>Seitenleiste anzeigen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>CPU-Package</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>&amp;Neuen Task ausführen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>Neue &amp;Videoaufnahme…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>Als &amp;Administrator ausführen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>Text vergrößern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>Text verkleinern</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+193"/>
        <location line="+189"/>
        <source>Displa&amp;y Color</source>
        <translation>Anzeige&amp;farbe</translation>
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
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>Vor&amp;herige Seite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>Nä&amp;chste Seite</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>&amp;Datenträger zusammen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>&amp;Netzwerk zusammen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>&amp;GPUs zusammen anzeigen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>&amp;LED-Einstellungen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>&amp;Seitenleiste ausblenden</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>S&amp;tatusleiste ausblenden</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>&amp;Seitenleiste anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>S&amp;tatusleiste anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>&amp;Vollbild beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>&amp;Leistung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>Be&amp;nchmarks</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>&amp;Speicherplatz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>Nach &amp;Updates suchen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>&amp;Feedback geben…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>&amp;Datenschutzversprechen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>Ü&amp;ber Task Manager KAVO…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>Diese Sitzung hat keinen Browser zum Öffnen von Links. Die Adresse wurde in die Zwischenablage kopiert:

%1</translation>
    </message>
    <message>
        <source>This session has no file manager to open a folder with. The path has been copied to the clipboard:

%1</source>
        <translation>Diese Sitzung hat keinen Dateimanager zum Öffnen von Ordnern. Der Pfad wurde in die Zwischenablage kopiert:

%1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>&amp;Start Scan</source>
        <translation>Scan &amp;starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;ume Scan</source>
        <translation>Scan &amp;fortsetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>Scan &amp;pausieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>Scan s&amp;toppen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>Sie verwenden die aktuelle Version.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>KAVO %1 ist verfügbar.

Downloadseite von KAVO öffnen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>Die Adresse der Downloadseite ist keine HTTPS-Webadresse und wurde daher nicht geöffnet:

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO konnte nicht nach Updates suchen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>Videoaufnahme stoppen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>Aufnahme wird abgeschlossen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>Aufnahme wird gestartet…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>Der Aufnahmeordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>Die Aufnahme konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 wurde in %2 gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>Der Bildschirmschoner benötigt OpenGL 3.3, das der Grafiktreiber für diesen Bildschirm nicht bereitstellen konnte.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>Der Bildschirmschoner konnte nicht gestartet werden. KAVO neu erstellen oder neu installieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>Der Bildschirmschoner wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>KAVO-Bildschirmschoner</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>Task-Manager-Seiten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>Autostart filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>Benutzer filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>Dienste filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>Nach Prozessname filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>Anwendungen filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>Treiber filtern</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="-60"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-39"/>
        <source>Process actions unavailable</source>
        <translation>Prozessaktionen nicht verfügbar</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+5"/>
        <source>Process action queue is busy</source>
        <translation>Warteschlange für Prozessaktionen ist ausgelastet</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+47"/>
        <source>Create process sample</source>
        <translation>Prozess-Sample erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file was written to:
%1</source>
        <translation>Die Datei wurde gespeichert unter:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample report could not be written to %1.</source>
        <translation>Der Sample-Bericht konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>Als Administrator ausführen</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>Es konnte keine Instanz mit erhöhten Rechten gestartet werden. Für die Ausführung als Administrator wird pkexec von polkit benötigt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>Es konnte keine Instanz mit erhöhten Rechten gestartet werden. polkit hat sie nicht autorisiert: Möglicherweise läuft in dieser Sitzung kein Authentifizierungsagent.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings could not be loaded: unknown settings error</source>
        <translation>Einstellungen konnten nicht geladen werden: unbekannter Einstellungsfehler</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Settings could not be loaded: %1</source>
        <translation>Einstellungen konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+74"/>
        <source>Open Provider Diagnostics</source>
        <translation>Quellendiagnose öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>Quellendiagnose</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>Warten auf Linux-Datenquellen</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n Datenquelle nicht verfügbar</numerusform>
            <numerusform>%n Datenquellen nicht verfügbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n Datenquelle eingeschränkt</numerusform>
            <numerusform>%n Datenquellen eingeschränkt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>Native Datenquellen fehlerfrei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>Quellendiagnose öffnen: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 • %n processes</source>
        <translation>
            <numerusform>%1 • %n Prozess</numerusform>
            <numerusform>%1 • %n Prozesse</numerusform>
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
        <translation>Energie &amp; Takt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Flugschreiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>Installierte Apps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>Speicherplatz</translation>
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
        <translation>Der Linux-Client konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>[Administrator]</source>
        <translation>[Administrator]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Linux-Datenquelle nicht verfügbar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Linux-Datenquelle fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.cpp" line="+38"/>
        <source>%1 — Native Qt6 AppImage</source>
        <translation>%1 — Natives Qt6-AppImage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Native Qt6 .deb package</source>
        <translation>%1 — Natives Qt6-.deb-Paket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — Native Qt6</source>
        <translation>%1 — Native Qt6-Version</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.h" line="+22"/>
        <source>Task Manager KAVO is free software, provided as is, without warranty of any kind.</source>
        <translation>Task Manager KAVO ist freie Software und wird „wie besehen“ und ohne jegliche Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-127"/>
        <source>Sleeping</source>
        <translation>Schlafend</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspended</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Reagiert nicht</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="+17"/>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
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
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Dateien</translation>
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
        <translation>… %1 weitere Bytes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The process exited before its details could be read.</source>
        <translation>Der Prozess wurde beendet, bevor seine Details gelesen werden konnten.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-3"/>
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Private memory</source>
        <translation>Privater Speicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page faults</source>
        <translation>Seitenfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk read</source>
        <translation>Datenträger lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk write</source>
        <translation>Datenträger schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read operations</source>
        <translation>Lesevorgänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write operations</source>
        <translation>Schreibvorgänge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base priority</source>
        <translation>Basispriorität</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-4"/>
        <source>Colour strength: %1 of 11</source>
        <translation>Farbstärke: %1 von 11</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use system setting</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App theme</source>
        <translation>App-Design</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VFD Text</source>
        <translation>VFD-Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour strength</source>
        <translation>Farbstärke</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Visual Bloom</source>
        <translation>Leuchteffekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale the phosphor glow on meters and graph lines</source>
        <translation>Stärke des Phosphorleuchtens auf Anzeigen und Diagrammlinien einstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High contrast is on</source>
        <translation>Hoher Kontrast ist aktiv</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="-113"/>
        <location line="+5"/>
        <source>Run new task</source>
        <translation>Neuen Task ausführen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the name of a program, and it will be run:</source>
        <translation>Namen des auszuführenden Programms eingeben:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not run &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Top-Prozesse</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Systeminformationen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>Benchmark-Fortschritt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>Ordnergröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>Alle Datenträger</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (veraltet)</translation>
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
        <translation>Datenträger</translation>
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
        <translation>KAVO-Wert</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>CPU-Benchmark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>GPU-Benchmark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>Datenträger-Benchmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>Internet-Benchmark</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+118"/>
        <source>% Utilization by core</source>
        <translation>% Auslastung pro Kern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>% Auslastung pro Engine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>Leistungskerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>CPU-Kerne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Efficiency cores</source>
        <translation>Effizienzkerne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>GPU-Kerne</translation>
    </message>
    <message numerus="yes">
        <location line="-5"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%n cores</source>
        <translation>
            <numerusform>%n Kern</numerusform>
            <numerusform>%n Kerne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+7"/>
        <source>%n engines</source>
        <translation>
            <numerusform>%n Engine</numerusform>
            <numerusform>%n Engines</numerusform>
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
        <translation>%1 gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>Temperaturen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n sensors</source>
        <translation>
            <numerusform>%n Sensor</numerusform>
            <numerusform>%n Sensoren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>Temperatur pro Sensor</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>%1-Verlauf</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+16"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, Mittel %2, Spitze %3</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 °%2</source>
        <translation>%1 °%2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="+122"/>
        <source>REPLAY</source>
        <translation>WIEDERGABE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>AUFNAHME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>UNGESICHERT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>Erneut speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n samples</source>
        <translation>
            <numerusform>%n Messwert</numerusform>
            <numerusform>%n Messwerte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>Sichere Aufnahmegrenze erreicht; stoppen, um die erfassten Messwerte zu speichern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>Warten auf Telemetrie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>Dieser Rechner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>%1 Leistungskerne • %2 Effizienzkerne • %3 GPU-Engines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>%1 CPU-Kerne • %2 GPU-Engines</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>Aufgezeichnet: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>Vor dem Start einer Aufnahme die Wiedergabe schließen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>Warten auf den ersten Telemetrie-Messwert.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>Flugschreiber-Aufzeichnung zur Wiedergabe wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>KAVO-Flugschreiber (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>Der Aufnahmeordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>Spannungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>Leistungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>Stufen (Energie/Leistung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Auslastung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>Takte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Durchsatz</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>Warten…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>CPU-Übersicht</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="-279"/>
        <source>Linux process details…</source>
        <translation>Linux-Prozessdetails…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+28"/>
        <source>Terminate (SIGTERM)</source>
        <translation>Beenden (SIGTERM)</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Terminate selected (SIGTERM)</source>
        <translation>Ausgewählte beenden (SIGTERM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate (SIGKILL)</source>
        <translation>Abwürgen (SIGKILL)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force terminate selected (SIGKILL)</source>
        <translation>Ausgewählte abwürgen (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End process tree</source>
        <translation>Prozessbaum beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End selected process trees</source>
        <translation>Ausgewählte Prozessbäume beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force quit process tree</source>
        <translation>Prozessbaum abwürgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force quit selected process trees</source>
        <translation>Ausgewählte Prozessbäume abwürgen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend (SIGSTOP)</source>
        <translation>Anhalten (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suspend selected (SIGSTOP)</source>
        <translation>Ausgewählte anhalten (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume (SIGCONT)</source>
        <translation>Fortsetzen (SIGCONT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resume selected (SIGCONT)</source>
        <translation>Ausgewählte fortsetzen (SIGCONT)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send signal</source>
        <translation>Signal senden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interrupt (SIGINT)</source>
        <translation>Unterbrechen (SIGINT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hang up (SIGHUP)</source>
        <translation>Auflegen (SIGHUP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop (SIGSTOP)</source>
        <translation>Stoppen (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue (SIGCONT)</source>
        <translation>Fortsetzen (SIGCONT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kill (SIGKILL)</source>
        <translation>Abwürgen (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nice priority</source>
        <translation>Nice-Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal (0)</source>
        <translation>Normal (0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low priority (10)</source>
        <translation>Niedrige Priorität (10)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest priority (19)</source>
        <translation>Niedrigste Priorität (19)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location line="+5"/>
        <source>Set affinity</source>
        <translation>Zugehörigkeit festlegen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unavailable on systems with more than %1 processors</source>
        <translation>Nicht verfügbar auf Systemen mit mehr als %1 Prozessoren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Threads differ; showing their combined affinity</source>
        <translation>Threads unterscheiden sich; ihre gemeinsame Zugehörigkeit wird angezeigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All processors</source>
        <translation>Alle Prozessoren</translation>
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
        <translation>Prozess-Sample erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Dateipfad öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search online</source>
        <translation>Online suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy process name</source>
        <translation>Prozessnamen kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process tree</source>
        <translation>Prozessbaum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Smooth CPU readings</source>
        <translation>CPU-Werte glätten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show exited processes</source>
        <translation>Beendete Prozesse anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expand all</source>
        <translation>Alle ausklappen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collapse all</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop following</source>
        <translation>Nicht mehr folgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow process</source>
        <translation>Prozess folgen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resource values</source>
        <translation>Ressourcenwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percents</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Task Manager KAVO nimmt auf. Zum Stoppen klicken.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>Es läuft bereits eine Aufnahme.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>Die Aufnahme wurde nie gestartet.</translation>
    </message>
    <message>
        <source>Benchmark tests</source>
        <translation>Benchmark-Tests</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> Benchmark-Anzeige</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+55"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>Verlauf löschen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>Benchmark-Durchläufe erscheinen hier, sobald sie abgeschlossen sind.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>Datum,%1 (%2),%3 (%4),Notizen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>Benchmark-Verlauf löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>Damit werden alle aufgezeichneten Durchläufe und Notizen entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>Benchmark-Verlauf wurde nicht gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>Eine vorhandene Verlaufsdatei ist weiterhin intakt. Freien Speicherplatz und Berechtigungen prüfen und dann „Wiederholen“ wählen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>KAVO-Wert %1</translation>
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
        <translation>Datenträger:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>Einzelkern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multi</source>
        <translation>Mehrkern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+103"/>
        <source>Compute</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+328"/>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+37"/>
        <source>Run All Benchmarks</source>
        <translation>Alle Benchmarks ausführen</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>Der KAVO-Wert ist für %1 auf 100 normiert; CPU, GPU und Datenträger beziehen sich alle auf diesen Rechner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>Werte sind nur innerhalb derselben Version und Plattform vergleichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>Dies ist %1 %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-21"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-29"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-181"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+34"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running all benchmarks…</source>
        <translation>Alle Benchmarks laufen…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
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
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-329"/>
        <location line="+25"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>Einzelkern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+110"/>
        <source>Mops/sec</source>
        <translation>Mops/s</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Multi core</source>
        <translation>Mehrkern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+110"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-225"/>
        <location line="+22"/>
        <location line="+177"/>
        <source>Gop/sec</source>
        <translation>Gop/s</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Testing one CPU core…</source>
        <translation>Ein CPU-Kern wird getestet…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>CPU-Test fehlgeschlagen: Worker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>CPU-Test fehlgeschlagen: Ressourcenfehler im Worker</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>Alle CPU-Kerne werden getestet…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>Test abgeschlossen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-283"/>
        <source>could not determine free space</source>
        <translation>freier Speicherplatz konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough free space in the selected folder</source>
        <translation>nicht genug freier Speicherplatz im gewählten Ordner</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+43"/>
        <source>Writing test file…</source>
        <translation>Testdatei wird geschrieben…</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>the benchmark file could not be created (%1)</source>
        <translation>die Benchmark-Datei konnte nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+13"/>
        <source>writing the benchmark file failed</source>
        <translation>Schreiben der Benchmark-Datei fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>flushing the benchmark file failed</source>
        <translation>Synchronisieren der Benchmark-Datei fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+45"/>
        <source>Reading test file…</source>
        <translation>Testdatei wird gelesen…</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>the benchmark file could not be reopened for reading</source>
        <translation>die Benchmark-Datei konnte nicht erneut zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+18"/>
        <source>reading the benchmark file failed</source>
        <translation>Lesen der Benchmark-Datei fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+1"/>
        <location line="+97"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <source>MB/sec</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Test folder:</source>
        <translation>Testordner:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>Benchmark-Ordner wählen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>Freier Speicherplatz wird geprüft…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>Datenträgertest fehlgeschlagen: Worker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>Datenträgertest fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-215"/>
        <location line="+22"/>
        <location line="+174"/>
        <source>Top/sec</source>
        <translation>Top/s</translation>
    </message>
    <message>
        <location line="-165"/>
        <location line="+195"/>
        <source>GPU test failed: %1</source>
        <translation>GPU-Test fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>Es konnte keine Offscreen-OpenGL-Oberfläche erstellt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+163"/>
        <source>Testing GPU compute…</source>
        <translation>GPU-Rechenleistung wird getestet…</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>GPU-Test fehlgeschlagen: Worker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OpenGL 4.3 is unavailable on this system.</source>
        <translation>OpenGL 4.3 ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The offscreen OpenGL context could not be made current.</source>
        <translation>Der Offscreen-OpenGL-Kontext konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The OpenGL benchmark shaders could not be compiled.</source>
        <translation>Die OpenGL-Benchmark-Shader konnten nicht kompiliert werden.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The offscreen OpenGL target is incomplete.</source>
        <translation>Das Offscreen-OpenGL-Ziel ist unvollständig.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Testing GPU graphics…</source>
        <translation>GPU-Grafik wird getestet…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>Gemessen wurde %1, ein Software-Renderer, der auf der CPU statt auf einer GPU läuft.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>Test abgeschlossen. %1</translation>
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
        <translation>MBit/s</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>not enough memory for the upload payload</source>
        <translation>nicht genug Speicher für die Upload-Daten</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>Upload-Geschwindigkeit wird getestet…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>Download-Geschwindigkeit wird getestet…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>Der Download-Test hat keine verwertbaren Daten empfangen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>Der Upload-Test hat keine verwertbaren Daten gesendet.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>Internettest fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>Datenträger-Aktivitäts-LEDs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>Mit den Pfeiltasten links und rechts einen Datenträger wählen, dann mit der Eingabetaste öffnen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+153"/>
        <source>Couldn&apos;t locate the scan history folder.</source>
        <translation>Der Ordner für den Scan-Verlauf wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because the scan id is malformed.</source>
        <translation>Der Scan-Verlauf konnte nicht gespeichert werden, weil die Scan-ID fehlerhaft ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because its folder contains too many entries to manage safely.</source>
        <translation>Der Scan-Verlauf konnte nicht gespeichert werden, weil sein Ordner zu viele Einträge für eine sichere Verwaltung enthält.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history because the retained result exceeds the 16 MiB safety limit.</source>
        <translation>Der Scan-Verlauf konnte nicht gespeichert werden, weil das Ergebnis die Sicherheitsgrenze von 16 MiB überschreitet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history: the snapshot file could not be written.</source>
        <translation>Der Scan-Verlauf konnte nicht gespeichert werden: Die Datei der Momentaufnahme konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>Der Ordner mit dem Scan-Verlauf konnte nicht gelesen werden oder enthält zu viele Einträge für eine sichere Verwaltung.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n gespeicherter Scan konnte nicht gelesen werden und wird nicht aufgeführt.</numerusform>
            <numerusform>%n gespeicherte Scans konnten nicht gelesen werden und werden nicht aufgeführt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>Belegungskarte</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-89"/>
        <source>Finished scans are saved here.</source>
        <translation>Abgeschlossene Scans werden hier gespeichert.</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+142"/>
        <source>Disk Space</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>Scan-Verlauf löschen?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n gespeicherter Scan wird entfernt. Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%n gespeicherte Scans werden entfernt. Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-184"/>
        <source>Waiting for telemetry</source>
        <translation>Warten auf Telemetrie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>Wiedergeben…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>Wiedergabe schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>Ziehen, um sich durch die Aufnahme zu bewegen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Performance cores</source>
        <translation>Leistungskerne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Effizienzkerne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU cores</source>
        <translation>GPU-Kerne</translation>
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
        <translation>Temperaturen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>Nicht gespeicherte Flugschreiber-Aufzeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>Die Flugschreiber-Aufzeichnung konnte nicht gespeichert werden. Schließen und die erfasste Aufzeichnung verwerfen?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>Energie- und Taktsensoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+58"/>
        <location line="+18"/>
        <source>CPU core activity</source>
        <translation>CPU-Kernaktivität</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_process_section.cpp" line="+69"/>
        <source>TOP 0 PROCESSES</source>
        <translation>TOP 0 PROZESSE</translation>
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
        <translation>Prozesse öffnen</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>TOP %1 PROCESS</source>
        <translation>TOP %1 PROZESS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP %1 PROCESSES</source>
        <translation>TOP %1 PROZESSE</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1, CPU %2</source>
        <translation>%1, CPU %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>MEM</source>
        <translation>SPEICHER</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-68"/>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+0"/>
        <source>Memory</source>
        <translation>Speicher</translation>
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
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISK</source>
        <translation>LAUFWERK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NET</source>
        <translation>NETZ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>ENERGIE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>Temperaturwarnungen</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+65"/>
        <source>%1 performance</source>
        <translation>Leistung: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 performance, %2</source>
        <translation>Leistung: %1, %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CPU core activity, unavailable</source>
        <translation>CPU-Kernaktivität, nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU core activity, %1 logical processors</source>
        <translation>CPU-Kernaktivität, %1 logische Prozessoren</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>R: %1</source>
        <translation>L: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W: %1</source>
        <translation>S: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 performance, %2, %3</source>
        <translation>Leistung: %1, %2, %3</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+28"/>
        <location line="+132"/>
        <source>KAVO Popout</source>
        <translation>KAVO-Popout</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Change popout placement and skin</source>
        <translation>Platzierung und Skin des Popouts ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>Popout ausschalten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>Aufnahme beginnt…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>Aufnahme beginnt in %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>Aufnahmesteuerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>Die Leertaste startet oder stoppt eine Aufnahme der aktuellen Seite.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>Aufnahmedauer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>Keine Aufnahme</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>Details zur Auswahl</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>Einen einzelnen Eintrag auswählen, um Details anzuzeigen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>Leistungsverlaufsdiagramm</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>Für Verlauf klicken</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, Mittel %2, Spitze %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/widgets/ranked_list_rows.cpp" line="+16"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/diskspace/disk_scan_results.cpp" line="+32"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page_refresh.cpp" line="+97"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+193"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+170"/>
        <source>The scan finished with skipped items. Show details.</source>
        <translation>Der Scan wurde mit übersprungenen Elementen abgeschlossen. Details anzeigen.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n folder(s) could not be read, so the total is a floor.</source>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden, die Summe ist daher ein Mindestwert.</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden, die Summe ist daher ein Mindestwert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For example %1.</source>
        <translation>Zum Beispiel %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is readable only by the system.</source>
        <translation>Es ist nur für das System lesbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>They are readable only by the system.</source>
        <translation>Sie sind nur für das System lesbar.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Some items could not be read, so the total is a floor.</source>
        <translation>Einige Elemente konnten nicht gelesen werden, die Summe ist daher ein Mindestwert.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Scan finished with skipped items</source>
        <translation>Scan mit übersprungenen Elementen abgeschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan has finished. These items could not be counted, so the total is incomplete.</source>
        <translation>Der Scan ist abgeschlossen. Diese Elemente konnten nicht gezählt werden, daher ist die Summe unvollständig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up to eight examples are shown. Some system-protected or unavailable items may still be skipped.</source>
        <translation>Es werden bis zu acht Beispiele angezeigt. Einige systemgeschützte oder nicht verfügbare Elemente werden möglicherweise trotzdem übersprungen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-258"/>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanned</source>
        <translation>Gescannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk scan progress</source>
        <translation>Scan-Fortschritt</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>What the scan measures.</source>
        <translation>Was der Scan misst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View:</source>
        <translation>Ansicht:</translation>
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
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Press Start to measure this disk.</source>
        <translation>Auf „Starten“ klicken, um diesen Datenträger zu messen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Largest Files</source>
        <translation>Größte Dateien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stop scanning %1?</source>
        <translation>Scan von %1 stoppen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan is %1% through. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>Der Scan ist zu %1 % fertig. Beim Stoppen bleibt das bisher Gemessene sichtbar, wird aber nicht im Verlauf gespeichert.</translation>
    </message>
    <message>
        <source>%1 across %2 measured so far. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>Bisher %1 in %2 gemessen. Beim Stoppen bleibt das bisher Gemessene sichtbar, wird aber nicht im Verlauf gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop Scanning</source>
        <translation>Scan stoppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep Scanning</source>
        <translation>Weiter scannen</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/diskspace/disk_space_page_refresh.cpp" line="-49"/>
        <source>%n mounted filesystems</source>
        <translation>
            <numerusform>%n eingehängtes Dateisystem</numerusform>
            <numerusform>%n eingehängte Dateisysteme</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>%1 von %2 belegt, %3 frei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Capacity unavailable</source>
        <translation>Kapazität nicht verfügbar</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file types</source>
        <translation>
            <numerusform>%n Dateityp</numerusform>
            <numerusform>%n Dateitypen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n folders</source>
        <translation>
            <numerusform>Top %n Ordner</numerusform>
            <numerusform>Top %n Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n files</source>
        <translation>
            <numerusform>Top %n Datei</numerusform>
            <numerusform>Top %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Partial</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paused — %1 across %2 so far</source>
        <translation>Pausiert — bisher %1 in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scanning — %1 across %2 so far</source>
        <translation>Scan läuft — bisher %1 in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2 across %3</source>
        <translation>%1 — %2 in %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped — %1 across %2 measured</source>
        <translation>Gestoppt — %1 in %2 gemessen</translation>
    </message>
    <message>
        <source>Scan abandoned: a folder did not respond</source>
        <translation>Scan aufgegeben: Ein Ordner hat nicht geantwortet</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s) could not be measured</source>
        <translation>
            <numerusform>%n Element konnte nicht gemessen werden</numerusform>
            <numerusform>%n Elemente konnten nicht gemessen werden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-55"/>
        <source>Not scanned yet</source>
        <translation>Noch nicht gescannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largest Types</source>
        <translation>Größte Typen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest Folders</source>
        <translation>Größte Ordner</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Couldn&apos;t load the saved scan of %1: its file is missing or unreadable.</source>
        <translation>Der gespeicherte Scan von %1 konnte nicht geladen werden: Die Datei fehlt oder ist nicht lesbar.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Couldn&apos;t delete the saved scan of %1.</source>
        <translation>Der gespeicherte Scan von %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page_run.cpp" line="+45"/>
        <source>Choose Folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose a folder to measure</source>
        <translation>Zu messenden Ordner wählen</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Disk scan failed: worker could not be started</source>
        <translation>Datenträger-Scan fehlgeschlagen: Worker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Disk scan failed: worker resource error</source>
        <translation>Datenträger-Scan fehlgeschlagen: Ressourcenfehler im Worker</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_interlude.cpp" line="+35"/>
        <source>Easter egg</source>
        <translation>Osterei</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Top-Prozesse</translation>
    </message>
    <message>
        <source>Benchmark history</source>
        <translation>Benchmark-Verlauf</translation>
    </message>
    <message>
        <source>Scan history</source>
        <translation>Scan-Verlauf</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Start scan</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Start measuring this disk</source>
        <translation>Messung dieses Datenträgers starten</translation>
    </message>
    <message>
        <source>the user-side helper is not running</source>
        <translation>der Hilfsprozess des Benutzers läuft nicht</translation>
    </message>
    <message>
        <source>the user-side helper has ended</source>
        <translation>der Hilfsprozess des Benutzers wurde beendet</translation>
    </message>
    <message>
        <source>the user-side helper did not answer in time</source>
        <translation>der Hilfsprozess des Benutzers hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the user-side helper answered out of turn</source>
        <translation>der Hilfsprozess des Benutzers hat außer der Reihe geantwortet</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a file</source>
        <translation>der Hilfsprozess des Benutzers hat etwas anderes als eine Datei übergeben</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a folder</source>
        <translation>der Hilfsprozess des Benutzers hat etwas anderes als einen Ordner übergeben</translation>
    </message>
    <message>
        <source>KAVO logo</source>
        <translation>KAVO-Logo</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a socket</source>
        <translation>der Hilfsprozess des Benutzers hat etwas anderes als einen Socket übergeben</translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="+598"/>
        <source>Remote connections</source>
        <translation>Remoteverbindungen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="-375"/>
        <source>Allow Remote Connections</source>
        <translation>Remoteverbindungen zulassen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The pairing data could not be saved.</source>
        <translation>Die Kopplungsdaten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones cannot discover this computer because the Avahi service is not running. Type the address shown above on the phone instead.</source>
        <translation>Telefone können diesen Computer nicht finden, weil der Avahi-Dienst nicht läuft. Stattdessen die oben angezeigte Adresse auf dem Telefon eingeben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pairing is confirmed by comparing a code shown on both screens, so nothing secret crosses the network. Everything after that is encrypted to the phone that paired.</source>
        <translation>Die Kopplung wird durch Vergleich eines Codes bestätigt, der auf beiden Bildschirmen erscheint; dabei wird nichts Geheimes über das Netzwerk übertragen. Alles Weitere wird für das gekoppelte Telefon verschlüsselt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Pair a Phone…</source>
        <translation>Telefon koppeln…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opens a three-minute window. Only during it can a new phone pair, and only during it does this computer make itself visible to phones on the network.</source>
        <translation>Öffnet ein Zeitfenster von drei Minuten. Nur währenddessen kann ein neues Telefon gekoppelt werden, und nur währenddessen ist dieser Computer für Telefone im Netzwerk sichtbar.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+264"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Check that this code is the one on the phone, then confirm. If they differ, something else is on the line — do not confirm.</source>
        <translation>Prüfen, ob dieser Code mit dem auf dem Telefon übereinstimmt, dann bestätigen. Weichen sie ab, ist etwas anderes dazwischengeschaltet — nicht bestätigen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>They match — pair</source>
        <translation>Stimmt überein — koppeln</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They do not match</source>
        <translation>Stimmt nicht überein</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Identity…</source>
        <translation>Identität zurücksetzen…</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Paired phones</source>
        <translation>Gekoppelte Telefone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forget All</source>
        <translation>Alle vergessen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No network address found. Connect this computer to a network.</source>
        <translation>Keine Netzwerkadresse gefunden. Diesen Computer mit einem Netzwerk verbinden.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None yet.</source>
        <translation>Noch keine.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops this phone connecting until it is paired again.</source>
        <translation>Verhindert Verbindungen dieses Telefons, bis es erneut gekoppelt wird.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No phone is watching.</source>
        <translation>Kein Telefon sieht zu.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset the remote identity?</source>
        <translation>Remote-Identität zurücksetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved identity cannot be read, so no phone can connect. Resetting it creates a new identity and removes every paired phone. Each phone must be paired again.</source>
        <translation>Die gespeicherte Identität kann nicht gelesen werden, daher kann sich kein Telefon verbinden. Beim Zurücksetzen wird eine neue Identität erstellt und jedes gekoppelte Telefon entfernt. Jedes Telefon muss erneut gekoppelt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Identity</source>
        <translation>Identität zurücksetzen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Listening on port %1</source>
        <translation>Lauscht auf Port %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Not listening</source>
        <translation>Lauscht nicht</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>The saved remote identity is unreadable.</source>
        <translation>Die gespeicherte Remote-Identität ist nicht lesbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved pairing data could not be read. Remote connections were not started.</source>
        <translation>Die gespeicherten Kopplungsdaten konnten nicht gelesen werden. Remoteverbindungen wurden nicht gestartet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pairing data could not be saved. Remote connections were not started.</source>
        <translation>Die Kopplungsdaten konnten nicht gespeichert werden. Remoteverbindungen wurden nicht gestartet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The saved remote identity could not be reset.</source>
        <translation>Die gespeicherte Remote-Identität konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port %1 is already in use. Another copy of Task Manager KAVO may be running.</source>
        <translation>Port %1 wird bereits verwendet. Möglicherweise läuft bereits eine weitere Instanz von Task Manager KAVO.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system did not allow listening on port %1.</source>
        <translation>Das System hat das Lauschen auf Port %1 nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote connections could not listen on port %1: %2</source>
        <translation>Remoteverbindungen konnten nicht auf Port %1 lauschen: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refused a connection from %1: only local networks and your own tailnet are accepted.</source>
        <translation>Verbindung von %1 abgelehnt: Nur lokale Netzwerke und Ihr eigenes Tailnet werden akzeptiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refused a connection from %1: too many connections are already open.</source>
        <translation>Verbindung von %1 abgelehnt: Es sind bereits zu viele Verbindungen offen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused a connection from %1: too many connections from one address.</source>
        <translation>Verbindung von %1 abgelehnt: zu viele Verbindungen von einer Adresse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lets the Task Manager KAVO app on an iPhone show this computer&apos;s Summary and Performance pages. Press Pair a Phone… below, then check that both screens show the same six characters. Both devices must be on the same network.</source>
        <translation>Ermöglicht der App Task Manager KAVO auf einem iPhone, die Seiten „Übersicht“ und „Leistung“ dieses Computers anzuzeigen. Unten auf „Telefon koppeln…“ klicken und prüfen, ob beide Bildschirme dieselben sechs Zeichen anzeigen. Beide Geräte müssen sich im selben Netzwerk befinden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not seen yet</source>
        <translation>noch nicht gesehen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>seen just now</source>
        <translation>soeben gesehen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>seen %1m ago</source>
        <translation>vor %1 Min. gesehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seen %1h ago</source>
        <translation>vor %1 Std. gesehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seen %1d ago</source>
        <translation>vor %1 Tg. gesehen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 wants to pair</source>
        <translation>%1 möchte sich koppeln</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for a phone… %1s</source>
        <translation>Warten auf ein Telefon… %1 s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ends this session now. %1 stays paired and can reconnect.</source>
        <translation>Beendet diese Sitzung sofort. %1 bleibt gekoppelt und kann sich erneut verbinden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_viewer_indicator.cpp" line="+103"/>
        <source>No phone is connected</source>
        <translation>Kein Telefon verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is watching this computer. Click to see details.</source>
        <translation>%1 sieht diesem Computer zu. Für Details klicken.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 phones are watching this computer (%2). Click to see details.</source>
        <translation>%1 Telefone sehen diesem Computer zu (%2). Für Details klicken.</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>% Auslastung über 60 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>Netzwerkdurchsatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>GPU-Auslastung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>Aktivität der Neural Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>SoC-Package-Leistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>CPU-Package-Leistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>Leistungsaufnahme des Systems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>Hotspot-Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Auslastung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>Energiesparend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Power Mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>SoC-Package</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>CPU-Package</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logischer Prozessor</numerusform>
            <numerusform>%n logische Prozessoren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>Eine native Datenquelle ist nicht verfügbar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>Eine native Datenquelle ist eingeschränkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>Native Datenquellen fehlerfrei</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-31"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Grün</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+63"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+38"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to do; this is how the source works</source>
        <translation>Nichts zu tun; so arbeitet diese Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>Nichts zu tun; dieser Rechner bietet es nicht an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>Den in der Referenz beschriebenen Lesezugriff gewähren; erhöhte Rechte sind nicht nötig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>Die in der Referenz genannte Komponente installieren oder starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>Den Client mit erhöhten Rechten ausführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>Nichts zu installieren oder zu gewähren; bei anhaltendem Problem melden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>Betrifft</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-45"/>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+4"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+389"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+203"/>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-335"/>
        <location line="+223"/>
        <location line="+4"/>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <location line="-215"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-92"/>
        <source>Time since boot</source>
        <translation>Zeit seit dem Systemstart</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>Nicht zutreffend</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>Mittlere Antwortzeit</translation>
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
        <translation>Aktive Zeit</translation>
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
        <translation>Hardwareübersicht</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+230"/>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+32"/>
        <source>Logical processors</source>
        <translation>Logische Prozessoren</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Physical cores</source>
        <translation>Physische Kerne</translation>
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
        <translation>Speicher</translation>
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
        <translation>Virtuelle Maschine</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Performance cores</source>
        <translation>Leistungskerne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Effizienzkerne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NUMA nodes</source>
        <translation>NUMA-Knoten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base frequency</source>
        <translation>Basisfrequenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current frequency</source>
        <translation>Aktuelle Frequenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L1 cache</source>
        <translation>L1-Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L2 cache</source>
        <translation>L2-Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L3 cache</source>
        <translation>L3-Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Frequenztreiber</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency governor</source>
        <translation>Frequenzregler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power preference</source>
        <translation>Energiepräferenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtualization</source>
        <translation>Virtualisierung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Physical memory</source>
        <translation>Physischer Speicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cached</source>
        <translation>Im Cache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buffers</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel slab</source>
        <translation>Kernel-Slab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap in use</source>
        <translation>Swap in Verwendung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap total</source>
        <translation>Swap gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Committed</source>
        <translation>Zugesichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commit limit</source>
        <translation>Zusicherungsgrenze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Speicherdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stall (PSI some, 10s)</source>
        <translation>Stau (PSI some, 10 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page ins</source>
        <translation>Seiten eingelagert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page outs</source>
        <translation>Seiten ausgelagert</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+237"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-37"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Form factor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Populated slots</source>
        <translation>Belegte Steckplätze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total slots</source>
        <translation>Steckplätze gesamt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Power source</source>
        <translation>Stromquelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Package power</source>
        <translation>Package-Leistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power</source>
        <translation>Systemleistung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery charge</source>
        <translation>Akkuladung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cycle count</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low power mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal state</source>
        <translation>Thermischer Zustand</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Read since boot</source>
        <translation>Gelesen seit Systemstart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written since boot</source>
        <translation>Geschrieben seit Systemstart</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read rate</source>
        <translation>Leserate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write rate</source>
        <translation>Schreibrate</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Storage</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-1"/>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Native Providers</source>
        <translation>Native Datenquellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Capabilities</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snapshot</source>
        <translation>Momentaufnahme</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+51"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Anbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory in use</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated memory</source>
        <translation>Dedizierter Speicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared memory</source>
        <translation>Gemeinsamer Speicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum clock</source>
        <translation>Maximaler Takt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory clock</source>
        <translation>Speichertakt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum memory clock</source>
        <translation>Maximaler Speichertakt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power draw</source>
        <translation>Leistungsaufnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power limit</source>
        <translation>Leistungsgrenze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Utilization</source>
        <translation>Auslastung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>Videocodierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>Videodecodierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>Grafik-API</translation>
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
        <translation>Kapazität</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotational</source>
        <translation>Rotierend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Systemdatenträger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logical block size</source>
        <translation>Logische Blockgröße</translation>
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
        <translation>Fehlerfrei</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="-118"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-180"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+2"/>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Restarting</source>
        <translation>Wird neu gestartet</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Hardware address</source>
        <translation>Hardwareadresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 address</source>
        <translation>IPv4-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 address</source>
        <translation>IPv6-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel frequency</source>
        <translation>Kanalfrequenz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link speed</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Mb/s</source>
        <translation>%1 MBit/s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total received</source>
        <translation>Empfangen gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total sent</source>
        <translation>Gesendet gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive rate</source>
        <translation>Empfangsrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send rate</source>
        <translation>Senderate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kernel release</source>
        <translation>Kernel-Version</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load average (1 min)</source>
        <translation>Lastmittel (1 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>Lastmittel (5 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>Lastmittel (15 min)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runnable tasks</source>
        <translation>Lauffähige Tasks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total tasks</source>
        <translation>Tasks gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User sessions</source>
        <translation>Benutzersitzungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1 (%2 laufen, %3 fehlgeschlagen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Startup items</source>
        <translation>Autostart-Einträge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running as</source>
        <translation>Ausgeführt als</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Requested interval</source>
        <translation>Angefordertes Intervall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual interval</source>
        <translation>Tatsächliches Intervall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance devices</source>
        <translation>Geräte der Seite „Leistung“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware sensors</source>
        <translation>Hardwaresensoren</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+92"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last good generation</source>
        <translation>Letzte gute Generation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data age</source>
        <translation>Datenalter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>Messdauer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consecutive failures</source>
        <translation>Aufeinanderfolgende Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dropped events</source>
        <translation>Verworfene Ereignisse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Native error</source>
        <translation>Nativer Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Generation</source>
        <translation>Generation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schema version</source>
        <translation>Schemaversion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sampled at</source>
        <translation>Erfasst um</translation>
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
        <translation>CPU-Energie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+78"/>
        <source>%1 GbE</source>
        <translation>%1 GbE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Gb/s combined</source>
        <translation>%1 Gb/s kombiniert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Gb/s</source>
        <translation>%1 Gb/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Mb/s Wi-Fi</source>
        <translation>%1 Mb/s WLAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Mb/s</source>
        <translation>%1 MBit/s</translation>
    </message>
</context>
</TS>
