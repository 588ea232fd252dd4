<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ConnectionsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_classification.cpp" line="+28"/>
        <location line="+15"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Established</source>
        <translation>Tot stand gebracht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN sent</source>
        <translation>SYN verzonden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>SYN ontvangen</translation>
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
        <translation>Gesloten</translation>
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
        <translation>Luistert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>Wordt gesloten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>Niet opgegeven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Alle interfaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>Loopback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>Lokaal netwerk</translation>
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
        <translation>Scherm delen</translation>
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
        <translation>Verbonden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX stream</source>
        <translation>UNIX-stream</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX datagram</source>
        <translation>UNIX-datagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnamed socket</source>
        <translation>Naamloze socket</translation>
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
        <translation>Kernel / niet beschikbaar</translation>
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
        <translation>Eigenaars: %1
UID: %2
Lokaal: %3
Extern: %4
Socket-inode: %5
Waargenomen sinds: %6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>Sockettabellen zijn niet beschikbaar in deze netwerknaamruimte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>Sommige sockettabellen konden niet worden gelezen; de resultaten zijn onvolledig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>Verbindingen in de netwerknaamruimte van dit proces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>Socketeigenaars zijn niet beschikbaar; eindpunten worden wel getoond.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Maximum aantal resultaten bereikt; aantallen zijn minimumwaarden.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>Globale verbindingen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>Selecteer een rij om de route en eigenaar te bekijken</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>Lokaal eindpunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>Extern / dienst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>Blootstelling</translation>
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
        <translation>Openbaar</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>Alle verbindingen tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>Luisterende poorten tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>Openbare luisteraars tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>Poorten tonen die luisteren op elke interface of op een openbaar adres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>Processen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>Systeemverkeer  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>Open netwerkverbindingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>Sorteerbaar overzicht van sockets; gebruik de bereikknoppen om rijen te filteren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Selected connection route</source>
        <translation>Route van geselecteerde verbinding</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>Het verzamelproces voor verbindingen kon niet worden gestart.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>Het verzamelen van verbindingen is gestopt na een bronfout.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> +%1 meer</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>PID %1</source>
        <translation>PID %1</translation>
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
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not loaded</source>
        <translation>Niet geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Built-in</source>
        <translation>Ingebouwd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out-of-tree</source>
        <translation>Out-of-tree</translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — heeft geen leesbaar skin.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — kon niet worden gelezen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — is voor een andere versie geschreven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — is geen geldige skin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — herhaalt een bestaande skinnaam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — bevat een afbeelding die te groot is om weer te geven</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+45"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Floating</source>
        <translation>Zwevend</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>Altijd boven</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>Popout verbergen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>Popout op het bureaublad plaatsen, achter alle vensters</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>Popout tonen als gewoon zwevend venster</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>Popout boven alle andere vensters houden</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>Beëindigd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>Slapend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Reageert niet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>Schijf lezen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>Schijf schrijven</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>Virtueel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FDs</source>
        <translation>FD&apos;s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nice</source>
        <translation>Nice</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Applications</source>
        <translation>Toepassingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background processes</source>
        <translation>Achtergrondprocessen</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>Schijflampjes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash duration:</source>
        <translation>Knipperduur:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  niet gekoppeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  uit</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>Vermogen &amp; freq.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Vluchtrecorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>Benchmarks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>Schijfruimte</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>Nieuwe video-opname</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Task Manager KAVO neemt de gekozen pagina op en blijft die opnemen terwijl u elders in de app werkt. Klik op de stopknop in de statusbalk om te stoppen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1 (niet beschikbaar op deze computer)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   reageert niet</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="+80"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+86"/>
        <location line="+52"/>
        <location line="+61"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+37"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+1"/>
        <location line="+63"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+1"/>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>Blokapparaat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>Netwerkinterface</translation>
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
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+136"/>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+2"/>
        <location line="+2"/>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>Het certificaat van de server wordt op deze computer niet vertrouwd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>Het certificaat van de server is uitgegeven voor een andere naam.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>Het certificaat van de server is verlopen of nog niet geldig. Controleer de datum en tijd van deze computer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>Het certificaat van de server is ingetrokken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>Het certificaat van de server is niet geldig voor het beveiligen van een server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>Het certificaat van de server is niet geldig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>De beveiligde verbinding met de server heeft een beveiligingscontrole niet doorstaan.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>Een proxy, VPN of beveiligingsprogramma onderschept mogelijk beveiligde verbindingen. Vraag de beheerder ervan om %1 uit te sluiten van HTTPS-inspectie.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>De server antwoordde met HTTP-status %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>De naam van de server kon niet worden omgezet (DNS-opzoeking mislukt).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>De server heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>De verbinding met de server is mislukt of onderbroken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>De server heeft niet op tijd gereageerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>Er is geen werkende TLS-bibliotheek gevonden, dus er kon geen beveiligde verbinding worden gemaakt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>Er kon geen beveiligde verbinding met de server worden opgezet (TLS-handshake mislukt).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>De netwerkproxy is mislukt of heeft het verzoek geweigerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>Het antwoord van de server was groter dan toegestaan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>Het verzoek is mislukt.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>De updateserver gaf ongeldige release-informatie voor dit platform.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>De updateserver gaf HTTP %1. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>De updateserver gaf een release-manifest dat te groot is.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>Het updateverzoek is verlopen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>De updateserver gaf een leeg release-manifest.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>De updateserver gaf een ongeldige downloadkoppeling.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_list_refresh.cpp" line="+66"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+136"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+26"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+47"/>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>Geen Linux-apparaten beschikbaar</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>Gecombineerd tonen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>Apart tonen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>Aantal processors niet beschikbaar</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logische processor</numerusform>
            <numerusform>%n logische processors</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_graphs.cpp" line="+100"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+27"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Physical disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>Netwerkadapter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>V: %1  O: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>Toegang tot vermogen beperkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>Vermogen niet beschikbaar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>Hele computer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>Temperatuur niet beschikbaar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>%1-apparaat</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>Huidige klok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>Opgenomen vermogen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+104"/>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+63"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-15"/>
        <location line="+17"/>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>Ventilatorsnelheid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>Max. klok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>Geheugenklok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>Max. geheugenklok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>Vermogenslimiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>Toegewezen GPU-geheugen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>Gedeeld GPU-geheugen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>Video coderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>Video decoderen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>Grafische API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>Stuurprogrammaversie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>Fysieke locatie</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Link speed</source>
        <translation>Verbindingssnelheid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>Gebruiksgeschiedenis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>Geschiedenis van totaal CPU-gebruik</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>Geschiedenis van geheugengebruik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>Geschiedenis van actieve schijftijd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>Geschiedenis van totale netwerkdoorvoer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>Geschiedenis van GPU-gebruik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power consumption</source>
        <translation>Energieverbruik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>Geschiedenis van hotspottemperatuur van CPU en SoC</translation>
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
        <translation>Momentaan CPU-gebruik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>Momentaan geheugengebruik</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>Momentane schijfactiviteit</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>Momentane netwerkactiviteit ten opzichte van de recente piek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>GPU-gebruik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>Momentaan systeemvermogen ten opzichte van de recente piek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>Hotspottemperatuur van CPU en SoC</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>Grafiek wijzigen in</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>Totaal gebruik</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>Logische processors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>Kerneltijden tonen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>Afzonderlijke engines</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="+114"/>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-113"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+320"/>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>Gezond</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>Totaal gelezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>Totaal geschreven</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>Geformatteerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Systeemschijf</translation>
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
        <translation>Logische blokgrootte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>I/O-planner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>Gem. responstijd</translation>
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
        <translation>SMART-bron</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>Schijftemperatuur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>Inschakeltijd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>Percentage gebruikt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>Totaal ontvangen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>Totaal verzonden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Alle interfaces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>Hardwareadres</translation>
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
        <translation>Operationele status</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>Beperkte bron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>Benodigde toegang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>Pad met minste rechten</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+41"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-23"/>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <location line="-35"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>Processen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up time</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>Basissnelheid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>Sockets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>Fysieke kernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>Virtualisatie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>Virtuele machine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Frequentiestuurprogramma</translation>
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
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+4"/>
        <source>Cached</source>
        <translation>In cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>Swap gebruikt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>Gecomprimeerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slots used</source>
        <translation>Gebruikte sleuven</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>Vormfactor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>Buffers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared</source>
        <translation>Gedeeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>Geheugen-PSI some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>Vermogen</translation>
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
        <translation>Stroombron</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>Wordt opgeladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>Aantal cycli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Conditie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>Thermische status</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+130"/>
        <source>%1 processor utilization history graphs</source>
        <translation>Geschiedenisgrafieken van gebruik per %1 processor</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>Kiezen hoe CPU-gebruik wordt gegroepeerd</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>Kiezen hoe GPU-gebruik wordt gegroepeerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>GPU-grafiekmodus</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>Prestatieapparaten</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>Selecteer een Linux-apparaat</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>Geschiedenis van gebruik per GPU-engine</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>GPU-geheugen in gebruik</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>Geschiedenis van GPU-geheugengebruik</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>Overdrachtssnelheid schijf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>Geschiedenis van lees- en schrijfdoorvoer van schijf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+246"/>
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
        <translation>Prestatiekernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>Efficiëntiekernen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>Affiniteit instellen mislukt: het proces is beëindigd</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>Affiniteit ingesteld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>Affiniteit toegepast op %1 van %2 threads</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>Affiniteit instellen mislukt: toegang geweigerd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>Affiniteit instellen mislukt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>Er moet minstens één processor geselecteerd blijven</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+57"/>
        <source>Force terminate process</source>
        <translation>Proces geforceerd beëindigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate the %1 selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>De %1 geselecteerde processen geforceerd beëindigen? Ze krijgen geen kans om op te ruimen, dus niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>%1 geforceerd beëindigen? Het krijgt geen kans om op te ruimen, dus niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Het geselecteerde proces geforceerd beëindigen? Het krijgt geen kans om op te ruimen, dus niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>Proces beëindigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the %1 selected processes? Unsaved data may be lost.</source>
        <translation>De %1 geselecteerde processen beëindigen? Niet-opgeslagen gegevens kunnen verloren gaan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>%1 beëindigen? Niet-opgeslagen gegevens kunnen verloren gaan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>Het geselecteerde proces beëindigen? Niet-opgeslagen gegevens kunnen verloren gaan.</translation>
    </message>
    <message>
        <location line="+242"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>Geforceerd beëindigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+212"/>
        <source>Terminate</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>Onderbreken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>Prioriteit instellen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>Inspecteren</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>Online zoeken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>Procesnaam kopiëren</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>Actie niet beschikbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>Het pad van het uitvoerbare bestand is voor dit item niet beschikbaar.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+162"/>
        <source>Go to details</source>
        <translation>Naar details gaan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>Dat proces is beëindigd of het proces-ID is hergebruikt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>KAVO toont zichzelf niet bij Processen zolang ‘KAVO in rapport tonen’ uit staat. Inschakelen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>Processen toont geen kernelthreads zolang ‘Kernelthreads verbergen’ aan staat. Uitschakelen?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>Procesboom geforceerd beëindigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>Procesboom beëindigen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1: er is niets geselecteerd dat kan worden beëindigd</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This terminates the selected process and its %1 descendants. Continue?</source>
        <translation>Hiermee worden het geselecteerde proces en de %1 onderliggende processen beëindigd. Doorgaan?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>Hiermee worden de %1 geselecteerde processen en hun onderliggende processen beëindigd: %2 processen in totaal. Doorgaan?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This force quits the selected process and its %1 descendants.</source>
        <translation>Hiermee worden het geselecteerde proces en de %1 onderliggende processen geforceerd beëindigd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>Hiermee worden de %1 geselecteerde processen en hun onderliggende processen geforceerd beëindigd: %2 processen in totaal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>Ze worden direct gestopt zonder kans om op te ruimen. Niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>Procesboom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>CPU-metingen afvlakken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>Beëindigde processen tonen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>Dienstacties niet beschikbaar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>Er wordt al een dienstactie uitgevoerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>De wachtrij voor dienstacties is bezet</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+283"/>
        <source> succeeded</source>
        <translation> geslaagd</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-3"/>
        <source> failed: </source>
        <translation> mislukt: </translation>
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
        <translation>Herstarten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>Voor het starten en stoppen van diensten is systemd nodig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>Dienstnaam kopiëren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>‘%1’ starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>‘%1’ stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>‘%1’ herstarten</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+144"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+21"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+39"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-4"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+1"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-5"/>
        <location line="+6"/>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</source>
        <translation>Diensten kan de dienstbeheerder van dit systeem niet lezen. Ondersteund worden systemd, SysVinit, OpenRC en runit.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start / Stop</source>
        <translation>Starten / stoppen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>Wordt gestart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <translation>Wordt gestopt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+12"/>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — Wordt gestart…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — Wordt gestopt…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>Unitnaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unit file</source>
        <translation>Unitbestand</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="-35"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>Weergavelettertype</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>Tekstgrootte</translation>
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
        <translation>Uit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>Hoogfrequente weergave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>Grafiekbewegingen en meternaalden vloeiend laten bewegen tussen gegevensupdates. Uitschakelen om alleen opnieuw te tekenen wanneer er nieuwe gegevens zijn, wat het CPU-gebruik minimaliseert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>Procesupdates markeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>Een procesrij licht even op wanneer de positie of de waarden veranderen, en vervaagt dan. Uitschakelen om de proceslijsten rustig te houden; de waarden worden even vaak bijgewerkt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>Instellingen als dialoog tonen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>Instellingen openen in een zwevend paneel in plaats van op deze pagina, zodat de rest van de toepassing ernaast bruikbaar blijft. Elke instelling wordt direct toegepast, dus het paneel hoeft niets op te slaan — sluit het wanneer u klaar bent.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>Bytes per seconde (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>Bits per seconde (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>Netwerkdoorvoer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>Skinmap openen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>Dekking popout</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>Volledig dekkend bij aanwijzen van popout</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>Popout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>Popout-skin</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>Sommige skins konden niet worden geladen:
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>Systeeminfo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>Opstart-apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>Services</source>
        <translation>Diensten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast — 4/sec</source>
        <translation>Snel — 4/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>Hoog — 2/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>Normaal — 1/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>Langzaam — 0,5/s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>Grafieken met kleurcodes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>Stippellijnen in overzichtsgrafiek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>Vloeiende grafiekcurves</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>Oudere geschiedenis comprimeren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>Geschiedenisfactor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>Oudere tijd wordt geleidelijk gecomprimeerd. Bij 15× bevatten vier even brede gebieden 1×, 2×, 4× en 8× geschiedenis; het live kwart volgt het raster 1:1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>Pixels per update</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>Elke gegevensupdate schuift de grafiek zoveel pixels op; beweging wordt tussen updates in hele pixelstappen getoond.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>Bijwerksnelheid</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>Standaard startpagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>KAVO in rapport tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>Kernelthreads verbergen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>Laat de eigen threads van de kernel, zoals kworker, weg uit de lijsten Overzicht en Processen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>CPU-statistieken per kern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>CPU-gebruik tonen in eenheden van logische kernen: één volle kern is 100%, vijf volle kernen zijn 500%.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>Bij starten op updates controleren</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>Houdt het venster boven andere vensters. Sommige Linux-bureaubladen laten deze beslissing aan hun eigen vensterbeheerder over en negeren het verzoek.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>Live telemetriepictogrammen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>Items in systeemvak</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>Elke gekozen meter krijgt een eigen pictogram in het systeemvak en wordt bijgewerkt terwijl het venster verborgen is. Klik met rechts op een pictogram om de selectie te wijzigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>Het venster sluiten verbergt het daar; kies Sluiten in het menu van een pictogram om af te sluiten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>Er is momenteel geen systeemvak beschikbaar.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>Dit bureaublad biedt geen GlobalShortcuts-portaalsessie, dus de sneltoets kan hier niet worden gekoppeld. Koppel in plaats daarvan de actie Summon van de toepassing aan een toets in de eigen toetsenbordinstellingen van het bureaublad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>Het bureaublad wordt gevraagd of de sneltoets gekoppeld is.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Ctrl+Shift+Esc roept het venster niet op. Als u dit inschakelt, wordt het bureaublad gevraagd de sneltoets te koppelen; sommige bureaubladen openen daarvoor hun eigen sneltoetsinstellingen, en het bureaublad bewaart de koppeling vanaf dan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>Wachten op antwoord van het bureaublad. Als het zijn eigen sneltoetsinstellingen heeft geopend, keur de sneltoets daar goed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>%1 roept het venster overal op zolang Task Manager KAVO actief is. Het bureaublad bewaart de koppeling en herstelt die bij elke start.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>De sneltoets van het bureaublad roept het venster overal op zolang Task Manager KAVO actief is. Het bureaublad bewaart de koppeling en herstelt die bij elke start.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>De goedkeuring door het bureaublad is geannuleerd, dus er is niets gekoppeld. Schakel de sneltoets opnieuw in om het nogmaals te vragen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>Het bureaublad heeft de sneltoets niet gekoppeld. Mogelijk gebruikt een andere toepassing Ctrl+Shift+Esc al; kies een andere toets in de eigen toetsenbordinstellingen van het bureaublad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>Het bureaublad heeft niet geantwoord. Als de sneltoetsinstellingen nog open zijn, rond het daar af: een goedkeuring wordt vanzelf van kracht.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>Openen met Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>Globale sneltoets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>Vensterbeheer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>Kon de ingeschakelde status van ‘%1’ niet wijzigen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>Opdrachtregel kopiëren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enable / Disable</source>
        <translation>In-/uitschakelen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>GPU-temperatuur</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>Belastingsvraag %1 · Geheugenstagnatie %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>O %1 · V %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>Schaal %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>L %1 · S %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART: fouten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART: gezond</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>GPU-vermogen: %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>Systeemdruk uitleggen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>%1 tonen op de pagina Prestaties</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>GPUs</source>
        <translation>GPU&apos;s</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="-156"/>
        <source>System Pressure</source>
        <translation>Systeemdruk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>Systeemdruk %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>Gereed!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>Wachten tot alle sensoren rapporteren...</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>Doorgetrokken: gebruik; gestreept: temperatuur; gestippeld: kernel-CPU.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-256"/>
        <source>Summary meter: CPU</source>
        <translation>Overzichtsmeter: CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary meter: Clock</source>
        <translation>Overzichtsmeter: klok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>CPU-kloksnelheid</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>CPU-gebruik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>Geschiedenis van CPU-gebruik en -temperatuur</translation>
    </message>
    <message>
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %1 CPU Processes</source>
        <translation>Top %1 CPU-processen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>De pagina Processen tonen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>Geheugengebruik</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>Fysiek geheugen in gebruik</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>Geheugengebruik</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>Vaste schaal op volle capaciteit</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>CPU-overzicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>CPU-geschiedenis</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+131"/>
        <source>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</source>
        <translation>Elk signaal wordt geplaatst op de ernstschaal die de druktegel van elk platform deelt: LOW onder de eerste drempel, daarna ELEVATED vanaf %1, HIGH vanaf %2 en CRITICAL vanaf %3 op de meter. De hoogste score bepaalt de kaart.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>Belastingsvraag: %1 (%2)
Gemiddelde Linux-belasting over één minuut (uitvoerbare of ononderbreekbaar wachtende taken) ÷ %3 logische processors × 100. ELEVATED vanaf %4, HIGH vanaf %5, CRITICAL vanaf %6.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>Geheugenstagnatie: %1 (%2)
Linux PSI ‘some’ avg10: het percentage van de laatste 10 seconden waarin minstens één taak op geheugen stond te wachten. ELEVATED vanaf %3, HIGH vanaf %4, CRITICAL vanaf %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Primary driver: %1</source>
        <translation>Voornaamste oorzaak: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory stalls</source>
        <translation>Geheugenstagnatie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>Belastingsvraag</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>Grootste geheugengebruikers nu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>Grootste CPU-gebruikers nu</translation>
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
        <translation>Dit zijn de huidige veroorzakers. De gemiddelde belasting omvat uitvoerbare en ononderbreekbaar wachtende taken, en zowel de gemiddelde belasting als PSI beschrijven tijdvensters; geen van beide is precies aan dit moment toe te schrijven.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>GPU-gebruik wordt alleen voor uw eigen processen gemeten. Processen van andere gebruikers en van het systeem tonen een streepje.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>Gem. geheugengebruik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>Gem. CPU-gebruik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top %1 Mem Processes</source>
        <translation>Top %1 geheugenprocessen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>Categorieën systeeminformatie</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>Sectie kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>Alles kopiëren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>Categorie exporteren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>Alle systeeminformatie exporteren…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>Systeeminformatie exporteren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>Bericht verzenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>Van gebruiker wisselen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>Gebruikersaccounts beheren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>Gebruikersnaam kopiëren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>Kon de sessie niet vergrendelen.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>Hiermee wordt uw eigen sessie beëindigd en wordt Task Manager KAVO ook gesloten. Doorgaan?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>Hiermee wordt de sessie beëindigd en wordt alles wat erin draait gesloten. Doorgaan?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>Kon de sessie niet afmelden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>Bericht verzenden naar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>Het bericht verschijnt als bureaubladmelding.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>Kon het bericht niet verzenden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>Van gebruiker wisselen is op dit bureaublad niet beschikbaar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>Kon niet overschakelen naar het aanmeldscherm.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>Kon de instellingen voor gebruikersaccounts niet openen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>Er is geen instellingenpaneel voor gebruikersaccounts geïnstalleerd.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_worker.cpp" line="+220"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>SSD-ruimte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>CPU-meter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>CPU-kernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>GPU-geschiedenis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>Geheugen gebruikt</translation>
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
        <translation>Instellingen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>Zijbalk verbergen</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>&amp;Procesweergave</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>Huidige tabel filteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>Filteren op naam, gebruiker of PID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>&amp;Nieuwe taak uitvoeren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>Zijbalk tonen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>CPU-pakket</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>&amp;Nieuwe taak uitvoeren…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>Nieuwe &amp;video-opname…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>Uitvoeren als &amp;beheerder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>Tekst groter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>Tekst kleiner</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Displa&amp;y Color</source>
        <translation>&amp;Weergavekleur</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Popout</source>
        <translation>&amp;Popout</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>V&amp;orige pagina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>Vo&amp;lgende pagina</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>&amp;Schijven gecombineerd tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>&amp;Netwerk gecombineerd tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>&amp;GPU&apos;s gecombineerd tonen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>Instellingen schijf&amp;lampjes…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>&amp;Zijbalk verbergen</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>Status&amp;balk verbergen</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>&amp;Zijbalk tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>Status&amp;balk tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>&amp;Volledig scherm sluiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>&amp;Prestaties</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>&amp;Benchmarks</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>&amp;Schijfruimte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>Controleren op &amp;updates…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>&amp;Feedback geven…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>Pri&amp;vacybelofte…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>&amp;Over Task Manager KAVO…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>Openen in een browser</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>Deze sessie heeft geen browser om een koppeling mee te openen. Het adres is naar het klembord gekopieerd:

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
        <translation>Scan &amp;hervatten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>Scan &amp;pauzeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>Scan s&amp;toppen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>U gebruikt de huidige release.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>KAVO %1 is beschikbaar.

De downloadpagina van KAVO openen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>Het adres van de downloadpagina is geen https-webadres en is daarom niet geopend:

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO kon niet controleren op updates.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>Video-opname stoppen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>Opname afronden…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>Opname starten…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>De opnamemap kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>De opname kon niet worden geschreven naar %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>Opname opgeslagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 is opgeslagen in %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>Opname mislukt</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>De schermbeveiliging heeft OpenGL 3.3 nodig, wat het grafische stuurprogramma voor dit scherm niet kon bieden.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>De schermbeveiliging kon niet worden gestart. Bouw of installeer KAVO opnieuw.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>De schermbeveiliging is onverwacht gestopt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>KAVO-schermbeveiliging</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>Pagina&apos;s van Task Manager</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>&amp;Kleuren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>Opstart-apps filteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>Gebruikers filteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>Diensten filteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>Filteren op procesnaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>Toepassingen filteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>Stuurprogramma&apos;s filteren</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-37"/>
        <source>Process actions unavailable</source>
        <translation>Procesacties niet beschikbaar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Process action queue is busy</source>
        <translation>De wachtrij voor procesacties is bezet</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>Uitvoeren als beheerder</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>Er kon geen instantie met verhoogde rechten worden gestart. Om de client als beheerder uit te voeren is pkexec van polkit nodig.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>Er kon geen instantie met verhoogde rechten worden gestart. polkit heeft geen toestemming gegeven: mogelijk is er geen authenticatieagent in deze sessie.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>Opslaan van instellingen niet beschikbaar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>Instellingen konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Settings could not be loaded: %1</source>
        <translation>Instellingen konden niet worden geladen: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+72"/>
        <source>Open Provider Diagnostics</source>
        <translation>Providerdiagnose openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>Providerdiagnose</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>Wachten op Linux-providers</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n provider niet beschikbaar</numerusform>
            <numerusform>%n providers niet beschikbaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n provider beperkt</numerusform>
            <numerusform>%n providers beperkt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>Native providers gezond</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>Providerdiagnose openen: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 • %2 processes</source>
        <translation>%1 • %2 processen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> • &lt;a href=&quot;performance-network&quot;&gt;IP %1&lt;/a&gt;</source>
        <translation> • &lt;a href=&quot;performance-network&quot;&gt;IP %1&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> • Generation %1</source>
        <translation> • Generatie %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="-2"/>
        <source>Power &amp; Freq</source>
        <translation>Vermogen &amp; freq.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Vluchtrecorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>Geïnstalleerde apps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>Stuurprogramma&apos;s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>Schijfruimte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benchmarks</source>
        <translation>Benchmarks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task Manager KAVO</source>
        <translation>Task Manager KAVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Administrator]</source>
        <translation>[Beheerder]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Linux-provider niet beschikbaar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Linux-provider mislukt: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>Voortgang van benchmark</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>Mapgrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>Bollen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>Blokken</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>Thuismap</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>Alle schijven</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>Verouderd</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (verouderd)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/benchmarks/benchmarks_page.cpp" line="+86"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>KAVO Score</source>
        <translation>KAVO-score</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>CPU-benchmark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>GPU-benchmark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>Schijfbenchmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>Internetbenchmark</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+116"/>
        <source>% Utilization by core</source>
        <translation>% gebruik per kern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>% gebruik per engine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>Prestatiekernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>CPU-kernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%1 cores</source>
        <translation>%1 kernen</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Efficiency cores</source>
        <translation>Efficiëntiekernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>GPU-kernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>%1 engines</source>
        <translation>%1 engines</translation>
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
        <location line="+11"/>
        <source>%1 total</source>
        <translation>%1 totaal</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sensors</source>
        <translation>%1 sensoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>Temperatuur per sensor</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>%1-geschiedenis</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+16"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, gemiddeld %2, piek %3</translation>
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
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="+121"/>
        <source>REPLAY</source>
        <translation>TERUGSPELEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>OPNAME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>NIET OPGESLAGEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>Opnieuw opslaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 samples</source>
        <translation>%1 metingen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>Veilige opnamelimiet bereikt; stop om de verzamelde metingen op te slaan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>Wachten op telemetrie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>%1 prestatiekernen • %2 efficiëntiekernen • %3 GPU-engines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>%1 CPU-kernen • %2 GPU-engines</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>Opgenomen %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>Sluit het terugspelen voordat u een opname start.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>Wachten op de eerste telemetriemeting.</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>Kies een vluchtrecorderspoor om terug te spelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>KAVO Vluchtrecorder (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>De opnamemap kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>Spanningen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>Vermogens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>Niveaus (Energy Perf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>Kloksnelheden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>Tellers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Doorvoer</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>Wachten…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>CPU-overzicht</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="-6"/>
        <source>CPU %1</source>
        <translation>CPU %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Task Manager KAVO neemt op. Klik om te stoppen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>Er loopt al een opname.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>De opname is nooit gestart.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+89"/>
        <source>Not scanned yet</source>
        <translation>Nog niet gescand</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> benchmarkmeter</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+55"/>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>Geschiedenis wissen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>Benchmarkruns verschijnen hier zodra ze klaar zijn.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>Datum,%1 (%2),%3 (%4),Notities</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>Benchmarkgeschiedenis wissen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>Hiermee worden alle opgenomen runs en notities verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>Benchmarkgeschiedenis is niet opgeslagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>Een eventueel eerder geschiedenisbestand is nog intact. Controleer de vrije schijfruimte en de rechten en kies dan ‘Opnieuw proberen’.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>KAVO-score %1</translation>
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
        <translation>Schijf:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+106"/>
        <source>Compute</source>
        <translation>Rekenen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>Grafisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+330"/>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+55"/>
        <source>Run All Benchmarks</source>
        <translation>Alle benchmarks uitvoeren</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>De KAVO-score is op 100 gezet voor %1; CPU, GPU en schijf zijn allemaal relatief ten opzichte van die computer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>Scores zijn alleen vergelijkbaar binnen dezelfde versie en hetzelfde platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>Dit is %1 %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-21"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-29"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-181"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+34"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running all benchmarks…</source>
        <translation>Alle benchmarks worden uitgevoerd…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="-4"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+20"/>
        <location line="+82"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+33"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+10"/>
        <location line="+18"/>
        <location line="+141"/>
        <location line="+16"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+162"/>
        <location line="+18"/>
        <location line="+10"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>Eén kern</translation>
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
        <translation>Meerdere kernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+110"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-223"/>
        <location line="+22"/>
        <location line="+175"/>
        <source>Gop/sec</source>
        <translation>Gop/s</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Testing one CPU core…</source>
        <translation>Eén CPU-kern testen…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>CPU-test mislukt: werkproces kon niet worden gestart</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>CPU-test mislukt: bronfout in werkproces</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>Alle CPU-kernen testen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>Test voltooid</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-109"/>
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
        <translation>Testmap:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>Benchmarkmap kiezen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>Vrije ruimte controleren…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>Schijftest mislukt: werkproces kon niet worden gestart</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>Schijftest mislukt: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-213"/>
        <location line="+22"/>
        <location line="+172"/>
        <source>Top/sec</source>
        <translation>Top/s</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+193"/>
        <source>GPU test failed: %1</source>
        <translation>GPU-test mislukt: %1</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>Er kon geen offscreen OpenGL-oppervlak worden gemaakt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+161"/>
        <source>Testing GPU compute…</source>
        <translation>GPU-rekenkracht testen…</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>GPU-test mislukt: werkproces kon niet worden gestart</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Testing GPU graphics…</source>
        <translation>GPU-graphics testen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>Dit heeft %1 gemeten, een softwarerenderer die op de CPU draait in plaats van op een GPU.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>Test voltooid. %1</translation>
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
        <translation>onvoldoende geheugen voor de uploadgegevens</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>Uploadsnelheid testen…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>Downloadsnelheid testen…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>De downloadtest heeft geen bruikbare gegevens ontvangen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>De uploadtest heeft geen bruikbare gegevens verzonden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>Internettest mislukt: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>Schijfactiviteitslampjes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>Kies met Links en Rechts een schijf en druk op Enter om die te openen.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+159"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>Kon de map met scangeschiedenis niet lezen, of die bevat te veel items om veilig te beheren.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n opgeslagen scan kon niet worden gelezen en wordt niet getoond.</numerusform>
            <numerusform>%n opgeslagen scans konden niet worden gelezen en worden niet getoond.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>Kaart van schijfgebruik</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-89"/>
        <source>Finished scans are saved here.</source>
        <translation>Voltooide scans worden hier opgeslagen.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Disk Space</source>
        <translation>Schijfruimte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>Scangeschiedenis wissen?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n opgeslagen scan wordt verwijderd. Dit kan niet ongedaan worden gemaakt.</numerusform>
            <numerusform>%n opgeslagen scans worden verwijderd. Dit kan niet ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-181"/>
        <source>Waiting for telemetry</source>
        <translation>Wachten op telemetrie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>Terugspelen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>Terugspelen sluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>Terugspeelpositie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>Sleep om door de opname te bewegen</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>Niet-opgeslagen vluchtrecorderspoor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>Het vluchtrecorderspoor kon niet worden opgeslagen. Sluiten en het vastgelegde spoor verwerpen?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>Vermogens- en frequentiesensoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Waarde</translation>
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
        <translation>Activiteit CPU-kernen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+31"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEM</source>
        <translation>GEH</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <translation>Temperatuur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISK</source>
        <translation>SCHIJF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NET</source>
        <translation>NET</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>VERMOGEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>Temperatuuralarmen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+181"/>
        <source>Change popout placement and skin</source>
        <translation>Plaatsing en skin van popout wijzigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>Popout uitschakelen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>Opname begint…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>Opname begint over %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>Opnamebediening</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>Spatie start of stopt een opname van de huidige pagina.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>Opnametijd %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>Geen opname</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>Selectiedetails</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>Selecteer één item voor details.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>Prestatiegeschiedenisgrafiek</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>Klik voor geschiedenis</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, gemiddeld %2, piek %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/widgets/ranked_list_rows.cpp" line="+16"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+304"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <source>Remote connections</source>
        <translation>Externe verbindingen</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>% gebruik over 60 seconden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>Geheugen in gebruik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>Actieve tijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>Netwerkdoorvoer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>GPU-gebruik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>Activiteit neural engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>Vermogen SoC-pakket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>Vermogen CPU-pakket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>Energieverbruik systeem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>Hotspottemperatuur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>Laag vermogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Power Mode</source>
        <translation>Energiebesparingsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>SoC-pakket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>CPU-pakket</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logische processor</numerusform>
            <numerusform>%n logische processors</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>Netstroom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>Een native provider is niet beschikbaar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>Een native provider is beperkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>Native providers gezond</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+60"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location line="+38"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to do; this is how the source works</source>
        <translation>Niets te doen; zo werkt de bron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>Niets te doen; deze computer biedt het niet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>Verleen de leestoegang die de referentie beschrijft; verhoogde rechten zijn niet nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>Installeer of start het onderdeel dat de referentie noemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>Voer de client uit met verhoogde rechten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>Niets te installeren of te verlenen; meld het als het aanhoudt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>Betreft</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-45"/>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+4"/>
        <source>Reference</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+315"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+180"/>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-266"/>
        <location line="+174"/>
        <source>Graphics</source>
        <translation>Grafisch</translation>
    </message>
    <message>
        <location line="-165"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Time since boot</source>
        <translation>Tijd sinds opstarten</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-69"/>
        <source>Supported</source>
        <translation>Ondersteund</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>Beperkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>Niet van toepassing</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>Gemiddelde responstijd</translation>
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
        <translation>Actieve tijd</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Overview</source>
        <translation>Hardwareoverzicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native Providers</source>
        <translation>Native providers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capabilities</source>
        <translation>Mogelijkheden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+42"/>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-19"/>
        <source>Healthy</source>
        <translation>Gezond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting</source>
        <translation>Wordt herstart</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Link speed</source>
        <translation>Verbindingssnelheid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Load average (1 min)</source>
        <translation>Gemiddelde belasting (1 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>Gemiddelde belasting (5 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>Gemiddelde belasting (15 min)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Services</source>
        <translation>Diensten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1 (%2 actief, %3 mislukt)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Running as</source>
        <translation>Uitgevoerd als</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data age</source>
        <translation>Leeftijd gegevens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>Meetduur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Native error</source>
        <translation>Native fout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sampled at</source>
        <translation>Gemeten om</translation>
    </message>
</context>
<context>
    <name>WholeMachineTile</name>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="+159"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="-214"/>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-6"/>
        <source>CPU Power</source>
        <translation>CPU-vermogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
</TS>
