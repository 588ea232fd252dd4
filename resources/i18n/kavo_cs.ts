<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ConnectionsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_classification.cpp" line="+28"/>
        <location line="+15"/>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Established</source>
        <translation>Navázáno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN sent</source>
        <translation>SYN odesláno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>SYN přijato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIN wait 1</source>
        <translation>FIN čekání 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIN wait 2</source>
        <translation>FIN čekání 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time wait</source>
        <translation>Časové čekání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <translation>Zavřeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wait</source>
        <translation>Čekání na zavření</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last ACK</source>
        <translation>Poslední ACK</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+43"/>
        <location line="+19"/>
        <source>Listening</source>
        <translation>Naslouchá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>Zavírání</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>Neurčeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Všechna rozhraní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>Zpětná smyčka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>Místní síť</translation>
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
        <translation>Místní IPC</translation>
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
        <translation>Sdílení obrazovky</translation>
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
        <translation>Připojeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Nečinné</translation>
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
        <translation>Nepojmenovaný soket</translation>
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
        <translation>Jádro / nedostupné</translation>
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
        <translation>Vlastníci: %1
UID: %2
Místní: %3
Vzdálené: %4
Inode soketu: %5
Sledováno od: %6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>Tabulky soketů nejsou v tomto síťovém jmenném prostoru dostupné.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>Některé tabulky soketů nelze přečíst; výsledky jsou neúplné.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>Připojení v síťovém jmenném prostoru tohoto procesu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>Vlastníci soketů nejsou dostupní; koncové body se přesto zobrazují.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Dosažen limit výsledků; počty jsou minimální.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>Globální připojení</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>Vyberte řádek a zobrazte jeho trasu a vlastníka</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>Místní koncový bod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>Cíl / služba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>Dosah</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-102"/>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Public</source>
        <translation>Veřejné</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>Zobrazit všechna připojení</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>Zobrazit naslouchající porty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>Zobrazit veřejně naslouchající</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>Zobrazit porty naslouchající na všech rozhraních nebo na veřejné adrese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>Provoz systému  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>Otevřená síťová připojení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>Seřaditelný přehled soketů; řádky lze filtrovat ovládacími prvky rozsahu</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected connection route</source>
        <translation>Trasa vybraného připojení</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>Nelze spustit pracovní proces pro sběr připojení.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>Sběr připojení se zastavil po chybě prostředků.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> +%1 další</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archives</source>
        <translation>Archivy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
</context>
<context>
    <name>DriversWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_widget.cpp" line="+61"/>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+10"/>
        <source>Loaded</source>
        <translation>Načteno</translation>
    </message>
    <message>
        <location line="-68"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+8"/>
        <source>Not loaded</source>
        <translation>Nenačteno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-2"/>
        <source>Built-in</source>
        <translation>Vestavěný</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+11"/>
        <source>Out-of-tree</source>
        <translation>Mimo strom jádra</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Kernel modules</source>
        <translation>Moduly jádra</translation>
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
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+7"/>
        <source>Used by</source>
        <translation>Používán</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-5"/>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-1"/>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Drivers</source>
        <translation>Ovladače</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+4"/>
        <source>Kernel memory</source>
        <translation>Paměť jádra</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading kernel modules…</source>
        <translation>Načítají se moduly jádra…</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Updated %1</source>
        <translation>Aktualizováno %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Module collection stopped after a resource error.</source>
        <translation>Sběr modulů se zastavil po chybě prostředků.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_table.cpp" line="+172"/>
        <source>%1 shown</source>
        <translation>Zobrazeno: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_collector.cpp" line="+25"/>
        <source>Kernel modules for Linux %1</source>
        <translation>Moduly jádra pro Linux %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installed-module inventory is unavailable; showing loaded modules only.</source>
        <translation>Přehled nainstalovaných modulů není dostupný; zobrazují se jen načtené moduly.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loaded-module states are unavailable; showing the on-disk inventory only.</source>
        <translation>Stavy načtených modulů nejsou dostupné; zobrazuje se jen přehled modulů na disku.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kernel modules could not be enumerated on this system.</source>
        <translation>V tomto systému nelze zjistit seznam modulů jádra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Dosažen limit výsledků; počty jsou minimální.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · The installed-module list stopped at %1 entries; modules that are not loaded may be missing from it.</source>
        <translation> · Seznam nainstalovaných modulů dosáhl limitu %1 položek; nenačtené moduly v něm mohou chybět.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Module collection worker could not be started.</source>
        <translation>Nelze spustit pracovní proces pro sběr modulů.</translation>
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
            <numerusform>%n odkaz</numerusform>
            <numerusform>%n odkazy</numerusform>
            <numerusform>%n odkazů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n references · %1</source>
        <translation>
            <numerusform>%n odkaz · %1</numerusform>
            <numerusform>%n odkazy · %1</numerusform>
            <numerusform>%n odkazů · %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source version</source>
        <translation>Verze zdroje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Depends on</source>
        <translation>Závisí na</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File path</source>
        <translation>Cesta k souboru</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This module is built into the kernel image, so it cannot be unloaded.</source>
        <translation>Tento modul je vestavěný v obrazu jádra, proto ho nelze uvolnit.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other modules or kernel subsystems hold references to this module, so the kernel would refuse to unload it.</source>
        <translation>
            <numerusform>Na tento modul odkazuje %n jiný modul nebo subsystém jádra, takže by jádro jeho uvolnění odmítlo.</numerusform>
            <numerusform>Na tento modul odkazují %n jiné moduly nebo subsystémy jádra, takže by jádro jeho uvolnění odmítlo.</numerusform>
            <numerusform>Na tento modul odkazuje %n jiných modulů nebo subsystémů jádra, takže by jádro jeho uvolnění odmítlo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be done from here.</source>
        <translation>Uvolnění modulu jádra vyžaduje oprávnění správce (modprobe -r), proto ho odsud nelze provést.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Module details</source>
        <translation>Podrobnosti modulu</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+112"/>
        <source>Show in File Manager</source>
        <translation>Zobrazit ve správci souborů</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Copy details</source>
        <translation>Kopírovat údaje</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Unload</source>
        <translation>Uvolnit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Action unavailable</source>
        <translation>Akce není dostupná</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The module file is no longer on disk.</source>
        <translation>Soubor modulu už na disku není.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-15"/>
        <source>Loading</source>
        <translation>Načítá se</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unloading</source>
        <translation>Uvolňuje se</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proprietary</source>
        <translation>Proprietární</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unsigned</source>
        <translation>Nepodepsaný</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In-tree</source>
        <translation>Ve stromu jádra</translation>
    </message>
</context>
<context>
    <name>InstalledAppsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/appimage_trash_set.cpp" line="+70"/>
        <source>The AppImage and the desktop entries that launch it will be moved to the Trash, so this can be undone until you empty it. Documents and other files you created are left alone.</source>
        <translation>AppImage a soubory .desktop, které ho spouštějí, budou přesunuty do koše, takže akci lze vrátit zpět, dokud koš nevyprázdníte. Dokumenty a další vámi vytvořené soubory zůstanou nedotčeny.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+12"/>
        <source>These could not be removed:</source>
        <translation>Následující položky nelze odebrat:</translation>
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
        <translation>Soubor .desktop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_app_uninstaller.cpp" line="+254"/>
        <source>The administrator prompt was dismissed.</source>
        <translation>Dotaz na heslo správce byl zrušen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The administrator password was not accepted, or no authentication agent was running to ask for it.</source>
        <translation>Heslo správce nebylo přijato, nebo neběžel žádný ověřovací agent, který by si o něj řekl.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 was uninstalled.</source>
        <translation>Aplikace %1 byla odinstalována.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="+156"/>
        <source>%1 could not be uninstalled.</source>
        <translation>Aplikaci %1 nelze odinstalovat.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_apps_widget.cpp" line="+150"/>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User installed</source>
        <translation>Instalováno uživatelem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System installed</source>
        <translation>Instalováno do systému</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Installed applications</source>
        <translation>Nainstalované aplikace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+78"/>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Publisher</source>
        <translation>Vydavatel</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Scope</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Waiting for the installed-application census</source>
        <translation>Čeká se na soupis nainstalovaných aplikací</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show packages without desktop entries</source>
        <translation>Zobrazit balíčky bez souborů .desktop</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Application details</source>
        <translation>Podrobnosti aplikace</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+166"/>
        <location line="+133"/>
        <source>Uninstall…</source>
        <translation>Odinstalovat…</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installation scope</source>
        <translation>Rozsah instalace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <location line="+124"/>
        <location line="+11"/>
        <source>Scanning for installed applications…</source>
        <translation>Vyhledávají se nainstalované aplikace…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Uninstall %n Apps…</source>
        <translation>
            <numerusform>Odinstalovat %n aplikaci…</numerusform>
            <numerusform>Odinstalovat %n aplikace…</numerusform>
            <numerusform>Odinstalovat %n aplikací…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n vybraná</numerusform>
            <numerusform>%n vybrané</numerusform>
            <numerusform>%n vybraných</numerusform>
        </translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Installed application inventory · showing last complete census</source>
        <translation>Přehled nainstalovaných aplikací · zobrazuje se poslední úplný soupis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed application inventory</source>
        <translation>Přehled nainstalovaných aplikací</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="-81"/>
        <source>The package manager will remove it for every user of this computer. Your system may ask for an administrator&apos;s password first. KAVO cannot undo this.</source>
        <translation>Správce balíčků ji odebere pro všechny uživatele tohoto počítače. Systém si může nejprve vyžádat heslo správce. KAVO tuto akci nemůže vrátit zpět.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dnf also removes any installed package that depends on it, and the dependencies nothing else needs.</source>
        <translation>dnf odebere také všechny nainstalované balíčky, které na tomto balíčku závisejí, a závislosti, které už nic jiného nepotřebuje.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KAVO could not find %1 on this system.</source>
        <translation>KAVO nemohlo v tomto systému najít %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO cannot tell which package installed %1, so it has no way to uninstall it.</source>
        <translation>KAVO nedokáže zjistit, který balíček nainstaloval aplikaci %1, a nemůže ji proto odinstalovat.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Uninstalling %1 needs administrator rights, which KAVO asks for through polkit&apos;s pkexec. This system does not have pkexec.</source>
        <translation>Odinstalace aplikace %1 vyžaduje oprávnění správce, o která KAVO žádá přes pkexec z polkitu. Tento systém pkexec nemá.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Flatpak will remove it for your account. Its data in your home folder is kept. KAVO cannot undo this.</source>
        <translation>Flatpak ji odebere pro váš účet. Její data v domovské složce zůstanou zachována. KAVO tuto akci nemůže vrátit zpět.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is an essential package, and removing it could leave the system unable to start. KAVO will not remove it.</source>
        <translation>%1 je nezbytný balíček a jeho odebrání by mohlo způsobit, že systém nepůjde spustit. KAVO ho neodebere.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 belongs to the rpm package %2, which KAVO removes only through dnf, and this system does not have dnf.</source>
        <translation>Aplikace %1 patří k balíčku rpm %2, který KAVO odebírá pouze pomocí dnf, a tento systém dnf nemá.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+7"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… a %n další.</numerusform>
            <numerusform>… a %n další.</numerusform>
            <numerusform>… a %n dalších.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These packages will be removed as well:</source>
        <translation>Odebrány budou také tyto balíčky:</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+58"/>
        <location line="+14"/>
        <source>Nothing Was Removed</source>
        <translation>Nic nebylo odebráno</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Move to Trash</source>
        <translation>Přesunout do koše</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstaller_seams.cpp" line="+22"/>
        <location line="+16"/>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstall %1?</source>
        <translation>Odinstalovat %1?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Uninstall %n applications?</source>
        <translation>
            <numerusform>Odinstalovat %n aplikaci?</numerusform>
            <numerusform>Odinstalovat %n aplikace?</numerusform>
            <numerusform>Odinstalovat %n aplikací?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>They are removed one after another by the tool that installed each: package removals apply to every user of this computer and may each ask for an administrator&apos;s password, and AppImages go to the Trash. KAVO cannot undo a removal that does not go to the Trash.</source>
        <translation>Aplikace se odeberou jedna po druhé nástrojem, který každou z nich nainstaloval: odebrání balíčků platí pro všechny uživatele tohoto počítače a každé si může vyžádat heslo správce, soubory AppImage se přesunou do koše. KAVO nemůže vrátit zpět odebrání, které neproběhne přes koš.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>These cannot be uninstalled and will be skipped:</source>
        <translation>Tyto aplikace nelze odinstalovat a budou přeskočeny:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 applications were uninstalled.</source>
        <translation>Odinstalováno aplikací: %1 z %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Was Moved to the Trash</source>
        <translation>Aplikace %1 byla přesunuta do koše</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 item, %1, moved to the Trash.</source>
        <translation>1 položka (%1) byla přesunuta do koše.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n items, %1, moved to the Trash.</source>
        <translation>
            <numerusform>%n položka (%1) byla přesunuta do koše.</numerusform>
            <numerusform>%n položky (%1) byly přesunuty do koše.</numerusform>
            <numerusform>%n položek (%1) bylo přesunuto do koše.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — nemá čitelný soubor skin.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — nelze přečíst</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — byl vytvořen pro jinou verzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — není platný vzhled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — opakuje název existujícího vzhledu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — obsahuje obrázek příliš velký k zobrazení</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+45"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Floating</source>
        <translation>Plovoucí</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>Skrýt minipanel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>Umístit minipanel na plochu, za všechna okna</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>Zobrazit minipanel jako běžné plovoucí okno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>Udržovat minipanel nad všemi ostatními okny</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>Ukončeno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>Spí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Neodpovídá</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>Čtení z disku</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>Zápis na disk</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>Vlákna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>Virtuální</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FDs</source>
        <translation>FD</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nice</source>
        <translation>Nice</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+53"/>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+1"/>
        <source>Background processes</source>
        <translation>Procesy na pozadí</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>Kontrolky disků</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash duration:</source>
        <translation>Délka bliknutí:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  nepřipojeno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  vypnuto</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>Napájení a frekvence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Letový zapisovač</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>Testy výkonu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>Místo na disku</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>Nový videozáznam</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Správce úloh KAVO nahrává vybranou stránku a pokračuje v nahrávání, i když pracujete jinde v aplikaci. Nahrávání ukončíte tlačítkem stop ve stavovém řádku.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1 (na tomto počítači není k dispozici)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Light colour</source>
        <translation>Barva světla</translation>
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
        <translation>%1 (PID %2, uživatel %3)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   neodpovídá</translation>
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
        <translation>Paměť</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>Blokové zařízení</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>Síťové rozhraní</translation>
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
        <translation>Teploty</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+48"/>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+136"/>
        <source>N/A</source>
        <translation>Nezjištěno</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+2"/>
        <location line="+2"/>
        <source>Multiple</source>
        <translation>Více</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>Certifikát serveru není na tomto počítači důvěryhodný.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>Certifikát serveru byl vydán pro jiný název.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>Platnost certifikátu serveru vypršela nebo ještě nezačala. Zkontrolujte datum a čas tohoto počítače.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>Certifikát serveru byl odvolán.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>Certifikát serveru není platný pro zabezpečení serveru.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>Certifikát serveru není platný.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>Zabezpečené připojení k serveru neprošlo bezpečnostní kontrolou.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>Zabezpečená připojení může zachytávat proxy, VPN nebo bezpečnostní program. Požádejte jeho správce, aby %1 vyloučil z inspekce HTTPS.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>Server odpověděl stavovým kódem HTTP %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>Název serveru nelze přeložit (vyhledání DNS selhalo).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>Server odmítl připojení.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>Připojení k serveru selhalo nebo bylo přerušeno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>Server neodpověděl včas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>Nebyla nalezena funkční knihovna TLS, zabezpečené připojení proto nelze navázat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>Zabezpečené připojení k serveru nelze navázat (handshake TLS selhal).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>Síťová proxy selhala nebo požadavek odmítla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>Odpověď serveru byla větší, než je povoleno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>Požadavek selhal.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>Aktualizační server vrátil pro tuto platformu neplatné informace o vydání.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>Aktualizační server vrátil HTTP %1. Zkuste to prosím později.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>Aktualizační server vrátil příliš velký manifest vydání.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>Časový limit požadavku na aktualizaci vypršel. Zkuste to prosím později.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>Aktualizační server vrátil prázdný manifest vydání.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>Aktualizační server poskytl neplatný odkaz ke stažení.</translation>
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
        <translation>Výkon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>Nejsou k dispozici žádná zařízení Linux</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>Zobrazit dohromady</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>Zobrazit odděleně</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>Počet procesorů není k dispozici</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logický procesor</numerusform>
            <numerusform>%n logické procesory</numerusform>
            <numerusform>%n logických procesorů</numerusform>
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
        <translation>Fyzický disk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>Síťový adaptér</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>O: %1  P: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>Přístup k napájení omezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>Napájení není k dispozici</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>Celý počítač</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>Teplota není k dispozici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>Zařízení %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+83"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>Využití</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>Aktuální takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>Příkon</translation>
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
        <translation>Teplota</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>Otáčky ventilátoru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>Max. takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>Takt paměti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>Max. takt paměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>Limit příkonu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>Vyhrazená paměť GPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>Sdílená paměť GPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+276"/>
        <source>Video encode</source>
        <translation>Kódování videa</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+2"/>
        <source>Video decode</source>
        <translation>Dekódování videa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>Grafické API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>Verze ovladače</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>Fyzické umístění</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-85"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-26"/>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+1"/>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Capacity</source>
        <translation>Kapacita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>Využito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive</source>
        <translation>Příjem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Odesílání</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Link speed</source>
        <translation>Rychlost linky</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>Historie využití</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>Historie celkového využití CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>Historie využití paměti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>Historie doby aktivity disku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>Historie celkové propustnosti sítě</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>Historie využití GPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-2"/>
        <source>Power consumption</source>
        <translation>Spotřeba energie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>Historie teploty nejteplejšího místa CPU a SoC</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-103"/>
        <source>Kernel</source>
        <translation>Jádro</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Instantaneous CPU utilization</source>
        <translation>Okamžité využití CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>Okamžité využití paměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>Okamžitá aktivita disku</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>Okamžitá síťová aktivita vzhledem k nedávné špičce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>Využití GPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>Okamžitý příkon systému vzhledem k nedávné špičce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>Teplota nejteplejšího místa CPU a SoC</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>Změnit graf na</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>Celkové využití</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>Logické procesory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>Zobrazit časy jádra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>Po jednotkách</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/about_dialog.cpp" line="+41"/>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="+114"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+166"/>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy version and build information</source>
        <translation>Kopírovat informace o verzi a sestavení</translation>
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
        <translation>Nedostupné</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>Chyby</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>V pořádku</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>Celkem přečteno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>Celkem zapsáno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>Naformátováno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Systémový disk</translation>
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
        <translation>Velikost logického bloku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>Plánovač V/V</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>Průměrná odezva</translation>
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
        <translation>Zdroj SMART</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>Teplota disku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>Doba zapnutí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>Využitá životnost</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>Celkem přijato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>Celkem odesláno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Všechna rozhraní</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>Hardwarová adresa</translation>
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
        <translation>Provozní stav</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>Omezený zdroj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>Potřebný přístup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>Cesta s nejnižšími oprávněními</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+41"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-23"/>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <location line="-35"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-1"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+3"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-4"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="-165"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-1"/>
        <source>Threads</source>
        <translation>Vlákna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up time</source>
        <translation>Doba provozu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>Základní rychlost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>Sokety</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>Fyzická jádra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>Virtualizace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>Virtuální počítač</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Ovladač frekvence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor</source>
        <translation>Regulátor</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+97"/>
        <source>Available</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+4"/>
        <source>Cached</source>
        <translation>V mezipaměti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>Využitý swap</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>Komprimováno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slots used</source>
        <translation>Využité sloty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>Formát</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>Vyrovnávací paměti</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="+7"/>
        <source>Shared</source>
        <translation>Sdílená</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>PSI paměti some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>Napájení</translation>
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
        <translation>Zdroj napájení</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>Nabíjení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>Počet cyklů</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>Tepelný stav</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-27"/>
        <source>All CPUs Combined</source>
        <translation>Všechny CPU dohromady</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efficiency vs Performance</source>
        <translation>Úsporná vs. výkonná</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPUs Expanded</source>
        <translation>Jednotlivé CPU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Engines</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overall</source>
        <translation>Celkově</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+12"/>
        <source>% Utilization</source>
        <translation>% využití</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>% Utilization by processor class</source>
        <translation>% využití podle třídy procesoru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by logical processor</source>
        <translation>% využití podle logického procesoru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Zatížení paměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>% Active time</source>
        <translation>% doby aktivity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Propustnost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% Utilization by engine</source>
        <translation>% využití podle jednotek</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 processor utilization history graphs</source>
        <translation>Grafy historie využití procesoru %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>Zvolte, jak se má seskupovat využití CPU</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>Zvolte, jak se má seskupovat využití GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>Režim grafu GPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>Zařízení výkonu</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>Vyberte zařízení Linux</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>Historie využití jednotek GPU</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>Používaná paměť GPU</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>Historie využití paměti GPU</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>Přenosová rychlost disku</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>Historie propustnosti čtení a zápisu disku</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Read</source>
        <translation>Čtení</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Write</source>
        <translation>Zápis</translation>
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
        <translation>Výkonná jádra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>Úsporná jádra</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>Nastavení spřažení selhalo: proces byl ukončen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>Spřažení bylo nastaveno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>Spřažení bylo nastaveno pro %1 z %2 vláken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>Nastavení spřažení selhalo: přístup odepřen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>Nastavení spřažení selhalo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>Alespoň jeden procesor musí zůstat vybraný</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+51"/>
        <source>Force terminate process</source>
        <translation>Vynuceně ukončit proces</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Vynuceně ukončit %1? Nedostane možnost uklidit, takže neuložená data budou ztracena.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Vynuceně ukončit vybraný proces? Nedostane možnost uklidit, takže neuložená data budou ztracena.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>Ukončit proces</translation>
    </message>
    <message numerus="yes">
        <location line="-14"/>
        <source>Force terminate the %n selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>
            <numerusform>Vynuceně ukončit %n vybraný proces? Nedostane možnost uklidit, takže neuložená data budou ztracena.</numerusform>
            <numerusform>Vynuceně ukončit %n vybrané procesy? Nedostanou možnost uklidit, takže neuložená data budou ztracena.</numerusform>
            <numerusform>Vynuceně ukončit %n vybraných procesů? Nedostanou možnost uklidit, takže neuložená data budou ztracena.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Terminate the %n selected processes? Unsaved data may be lost.</source>
        <translation>
            <numerusform>Ukončit %n vybraný proces? Neuložená data mohou být ztracena.</numerusform>
            <numerusform>Ukončit %n vybrané procesy? Neuložená data mohou být ztracena.</numerusform>
            <numerusform>Ukončit %n vybraných procesů? Neuložená data mohou být ztracena.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>Ukončit %1? Neuložená data mohou být ztracena.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>Ukončit vybraný proces? Neuložená data mohou být ztracena.</translation>
    </message>
    <message>
        <location line="+251"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>Vynutit ukončení</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+155"/>
        <source>Terminate</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>Nastavit prioritu</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>Prozkoumat</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>Otevřít umístění souboru</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>Hledat online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>Kopírovat název procesu</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>Akce není dostupná</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>Cesta ke spustitelnému souboru není pro tuto položku dostupná.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+160"/>
        <source>Go to details</source>
        <translation>Přejít na podrobnosti</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="+98"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>Tento proces byl ukončen nebo jeho ID procesu bylo znovu použito.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>KAVO se na stránce Procesy nezobrazuje, dokud je vypnuto Zobrazit KAVO ve výpisu. Zapnout?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>Stránka Procesy nezobrazuje vlákna jádra, dokud je zapnuto Skrýt vlákna jádra. Vypnout?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>Vynuceně ukončit strom procesů</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>Ukončit strom procesů</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1: není vybráno nic, co lze ukončit</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>This terminates the selected process and its %n descendants. Continue?</source>
        <translation>
            <numerusform>Tímto se ukončí vybraný proces a jeho %n potomek. Pokračovat?</numerusform>
            <numerusform>Tímto se ukončí vybraný proces a jeho %n potomci. Pokračovat?</numerusform>
            <numerusform>Tímto se ukončí vybraný proces a jeho %n potomků. Pokračovat?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>This force quits the selected process and its %n descendants.</source>
        <translation>
            <numerusform>Tímto se vynuceně ukončí vybraný proces a jeho %n potomek.</numerusform>
            <numerusform>Tímto se vynuceně ukončí vybraný proces a jeho %n potomci.</numerusform>
            <numerusform>Tímto se vynuceně ukončí vybraný proces a jeho %n potomků.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>Tímto se ukončí vybrané procesy (%1) a jejich potomci: celkem %2 procesů. Pokračovat?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>Tímto se vynuceně ukončí vybrané procesy (%1) a jejich potomci: celkem %2 procesů.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>Budou zastaveny okamžitě bez možnosti uklidit. Neuložená data budou ztracena.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>Strom procesů</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>Vyhlazovat hodnoty CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>Zobrazit ukončené procesy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>Akce služeb nejsou dostupné</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>Akce služby již probíhá</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>Fronta akcí služeb je zaneprázdněná</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+284"/>
        <source>%1 succeeded</source>
        <translation>%1 – hotovo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-2"/>
        <source>%1 failed: %2</source>
        <translation>%1 – chyba: %2</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>Spouštění a zastavování služeb vyžaduje systemd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>Kopírovat název služby</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>Spustit „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>Zastavit „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>Restartovat „%1“</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+12"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-143"/>
        <source>Running</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+144"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+21"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+39"/>
        <source>Name</source>
        <translation>Název</translation>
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
        <translation>Nadřazený proces</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU time</source>
        <translation>Čas CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kernel time</source>
        <translation>Čas jádra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User time</source>
        <translation>Uživatelský čas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak memory</source>
        <translation>Špičková paměť</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual</source>
        <translation>Virtuální</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File descriptors</source>
        <translation>Popisovače souborů</translation>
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
        <translation>Cesta k programu</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-5"/>
        <location line="+6"/>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</source>
        <translation>Stránka Služby nedokáže číst správce služeb, který tento systém používá. Podporuje systemd, SysVinit, OpenRC a runit.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+83"/>
        <source>Start / Stop</source>
        <translation>Spustit / zastavit</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+4"/>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>Spouští se</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <translation>Zastavuje se</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+12"/>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+8"/>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — Spouští se…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — Zastavuje se…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>Název jednotky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>Zobrazovaný název</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+6"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-2"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+130"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+1"/>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unit file</source>
        <translation>Soubor jednotky</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="-35"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System default</source>
        <translation>Výchozí systému</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>Písmo zobrazení</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>Velikost textu</translation>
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
        <translation>Vypnuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>Plynulé animace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>Plynulý pohyb grafů a ručiček měřidel mezi aktualizacemi dat. Po vypnutí se překresluje jen při příchodu nových dat, což minimalizuje využití CPU.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>Zvýrazňovat změny procesů</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>Řádek procesu se na okamžik rozsvítí, když se změní jeho pořadí nebo hodnoty, a pak vybledne. Po vypnutí zůstanou seznamy procesů v klidu; hodnoty se aktualizují stejně často.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>Zobrazit nastavení jako dialog</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>Otevírat nastavení v plovoucím panelu místo této stránky, aby zbytek aplikace zůstal vedle něj použitelný. Každé nastavení se použije hned po změně, panel tedy nemá co ukládat — až budete hotovi, zavřete ho.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>Bajty za sekundu (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>Bity za sekundu (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>Propustnost sítě</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>Otevřít složku vzhledů</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>Průhlednost minipanelu</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>Plná neprůhlednost při najetí na minipanel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>Minipanel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>Vzhled minipanelu</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>Některé vzhledy nelze načíst:
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>Aplikace po spuštění</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast — 4/sec</source>
        <translation>Rychlá — 4/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>Vysoká — 2/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>Normální — 1/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>Pomalá — 0,5/s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>Barevně odlišené grafy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>Čárkované čáry v grafu souhrnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>Vyhlazené křivky grafů</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>Komprimovat starší historii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>Násobitel historie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>Starší čas se plynule komprimuje. Při 15× obsahují čtyři stejně široké oblasti 1×, 2×, 4× a 8× historie; živá čtvrtina odpovídá mřížce 1:1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>Pixely na aktualizaci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>Každá aktualizace dat posune graf o tolik pixelů; pohyb mezi aktualizacemi se zobrazuje po celých pixelech.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>Rychlost aktualizace v reálném čase</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>Výchozí úvodní stránka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>Zobrazit KAVO ve výpisu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>Skrýt vlákna jádra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>Vynechá vlastní vlákna jádra, například kworker, ze seznamů Souhrn a Procesy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>Statistika CPU po jádrech</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>Zobrazovat využití CPU v jednotkách logických jader: jedno plně vytížené jádro je 100 %, pět plně vytížených jader 500 %.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>Kontrolovat aktualizace při spuštění</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>Udržuje okno nad ostatními okny. Některá linuxová prostředí si toto rozhodnutí vyhrazují pro vlastního správce oken a požadavek ignorují.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>Živé ikony telemetrie</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+164"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+65"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>Položky oznamovací oblasti</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>Každé zvolené měřidlo dostane vlastní ikonu v oznamovací oblasti a aktualizuje se i při skrytém okně. Výběr změníte kliknutím pravým tlačítkem na kteroukoli ikonu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>Zavřením se okno do ní skryje; aplikaci ukončíte volbou Zavřít v nabídce ikony.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>Oznamovací oblast momentálně není k dispozici.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>Toto prostředí nenabízí relaci portálu GlobalShortcuts, takže zkratku odsud nelze přiřadit. Přiřaďte akci Summon aplikace klávese v nastavení klávesnice prostředí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>Zjišťuje se u prostředí, zda je zkratka přiřazena.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Ctrl+Shift+Esc okno nevyvolá. Zapnutím se prostředí požádá o přiřazení; některá prostředí k tomu otevřou vlastní nastavení zkratek a přiřazení si pak uchovají.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>Čeká se na odpověď prostředí. Pokud otevřelo vlastní nastavení zkratek, schvalte zkratku tam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>%1 vyvolá okno odkudkoli, dokud Správce úloh KAVO běží. Prostředí přiřazení uchovává a obnovuje ho při každém spuštění.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>Zkratka prostředí vyvolá okno odkudkoli, dokud Správce úloh KAVO běží. Prostředí přiřazení uchovává a obnovuje ho při každém spuštění.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>Schválení v prostředí bylo zrušeno, nic tedy nebylo přiřazeno. Chcete-li požádat znovu, zkratku opět zapněte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>Prostředí zkratku nepřiřadilo. Ctrl+Shift+Esc už může používat jiná aplikace; zvolte jinou klávesu v nastavení klávesnice prostředí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>Prostředí neodpovědělo. Pokud je jeho nastavení zkratek stále otevřené, dokončete akci tam: schválení se projeví samo.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>Otevírat pomocí Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>Globální zkratka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>Správa oken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>Nelze změnit stav povolení pro „%1“.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>Kopírovat příkazový řádek</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Identity</source>
        <translation>Identita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Vydavatel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permissions</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="-2"/>
        <source>Enable / Disable</source>
        <translation>Povolit / zakázat</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-15"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>Zakázáno</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>Teplota GPU</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>Zátěž %1 · Zdržení paměti %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>P %1 · O %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>Měřítko %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>Č %1 · Z %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART: Chyby</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART: V pořádku</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>Příkon GPU: %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>Vysvětlit zatížení systému</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>Zobrazit %1 na stránce Výkon</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>GPUs</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="-158"/>
        <source>System Pressure</source>
        <translation>Zatížení systému</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>Zatížení systému %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>Připraveno!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>Čeká se na hlášení všech senzorů…</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>Plná čára: využití; čárkovaná: teplota; tečkovaná: CPU jádra.</translation>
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
        <translation>Tepl.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>Takt CPU</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>Využití CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>Historie využití a teploty CPU</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %n CPU Processes</source>
        <translation>
            <numerusform>Top %n – procesy podle CPU</numerusform>
            <numerusform>Top %n – procesy podle CPU</numerusform>
            <numerusform>Top %n – procesy podle CPU</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>Zobrazit stránku Procesy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>Využití paměti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>Používaná fyzická paměť</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>Využití paměti</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>Pevné měřítko na plnou kapacitu</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>Přehled CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>Historie CPU</translation>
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
        <translation>KRITICKÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGH</source>
        <translation>VYSOKÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELEVATED</source>
        <translation>ZVÝŠENÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOW</source>
        <translation>NÍZKÉ</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</source>
        <translation>Každý signál se zařadí na stupnici závažnosti, kterou používá dlaždice zatížení na všech platformách: NÍZKÉ pod prvním prahem, dále ZVÝŠENÉ od %1, VYSOKÉ od %2 a KRITICKÉ od %3 na měřidle. Stav karty určuje vyšší z obou hodnot.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>Zátěž: %1 (%2)
Minutový průměr zátěže Linuxu (úlohy připravené ke spuštění nebo nepřerušitelně čekající) ÷ %3 logických procesorů × 100. ZVÝŠENÉ od %4, VYSOKÉ od %5, KRITICKÉ od %6.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>Zdržení paměti: %1 (%2)
Linux PSI ‚some‘ avg10: podíl posledních 10 sekund, během nichž alespoň jedna úloha čekala na paměť. ZVÝŠENÉ od %3, VYSOKÉ od %4, KRITICKÉ od %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Primary driver: %1</source>
        <translation>Hlavní příčina: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory stalls</source>
        <translation>Zdržení paměti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>Zátěž</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>Největší spotřebitelé paměti nyní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>Největší spotřebitelé CPU nyní</translation>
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
        <translation>Toto jsou aktuální spotřebitelé. Průměr zátěže zahrnuje úlohy připravené ke spuštění i nepřerušitelně čekající a průměr zátěže i PSI popisují časová okna; ani jeden nelze přesně přiřadit tomuto okamžiku.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>Využití GPU se měří jen u vašich vlastních procesů. U procesů jiných uživatelů a systému se zobrazuje pomlčka.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>Průměrné využití paměti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>Průměrné využití CPU</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Top %n Mem Processes</source>
        <translation>
            <numerusform>Top %n – procesy podle paměti</numerusform>
            <numerusform>Top %n – procesy podle paměti</numerusform>
            <numerusform>Top %n – procesy podle paměti</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>Kategorie informací o systému</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+0"/>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>Kopírovat oddíl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>Kopírovat vše</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>Exportovat kategorii…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>Exportovat všechny informace o systému…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>Export informací o systému</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+26"/>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>Odeslat zprávu</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>Přepnout uživatelský účet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>Spravovat uživatelské účty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>Kopírovat uživatelské jméno</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-13"/>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>Relaci nelze zamknout.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>Tímto se ukončí vaše vlastní relace a spolu s ní se zavře Správce úloh KAVO. Pokračovat?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>Tímto se ukončí relace a zavře vše, co v ní běží. Pokračovat?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>Relaci nelze odhlásit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>Odeslat zprávu uživateli %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>Zpráva se zobrazí jako oznámení na ploše.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>Zprávu nelze odeslat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>Přepínání uživatelských účtů není v tomto prostředí k dispozici.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>Nelze přepnout na přihlašovací obrazovku.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>Nastavení uživatelských účtů nelze otevřít.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>Není nainstalován žádný panel nastavení uživatelských účtů.</translation>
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
        <translation>Načítání…</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Command line</source>
        <translation>Příkazový řádek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variable</source>
        <translation>Proměnná</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter environment</source>
        <translation>Filtrovat prostředí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open ports, sockets, and files</source>
        <translation>Otevřené porty, sokety a soubory</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>Místo na SSD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>Měřidlo CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>Jádra CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>Historie GPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>Využitá paměť</translation>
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
        <translation>Nastavení…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>Skrýt boční panel</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>Zobrazení &amp;procesů</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>Filtrovat aktuální tabulku</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>Filtrovat podle názvu, uživatele nebo PID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>Spustit &amp;novou úlohu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>Zobrazit boční panel</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>Pouzdro CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>Spustit &amp;novou úlohu…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>Nový &amp;videozáznam…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>Spustit jako &amp;správce</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Najít</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>Zvětšit text</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>Zmenšit text</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+193"/>
        <location line="+189"/>
        <source>Displa&amp;y Color</source>
        <translation>Ba&amp;rva zobrazení</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+1"/>
        <source>&amp;Popout</source>
        <translation>&amp;Minipanel</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="-282"/>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>Nas&amp;tavení</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>&amp;Předchozí stránka</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>&amp;Další stránka</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>Zobrazit d&amp;isky dohromady</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>Zobrazit &amp;síť dohromady</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>Zobrazit &amp;GPU dohromady</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>Nastavení &amp;kontrolek disků…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>Skrýt &amp;boční panel</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>Skrýt stav&amp;ový řádek</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>Zobrazit &amp;boční panel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>Zobrazit stav&amp;ový řádek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>Ukončit režim &amp;celé obrazovky</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>&amp;Výkon</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>&amp;Testy výkonu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>&amp;Místo na disku</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>Zkontrolovat &amp;aktualizace…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>Odeslat z&amp;pětnou vazbu…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>&amp;Zásady ochrany soukromí…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>&amp;O aplikaci Správce úloh KAVO…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>Otevřít v prohlížeči</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>Tato relace nemá prohlížeč, kterým by bylo možné odkaz otevřít. Adresa byla zkopírována do schránky:

%1</translation>
    </message>
    <message>
        <source>This session has no file manager to open a folder with. The path has been copied to the clipboard:

%1</source>
        <translation>Tato relace nemá správce souborů, kterým by bylo možné složku otevřít. Cesta byla zkopírována do schránky:

%1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>&amp;Start Scan</source>
        <translation>&amp;Spustit prohledávání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;ume Scan</source>
        <translation>&amp;Pokračovat v prohledávání</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>Po&amp;zastavit prohledávání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>Zas&amp;tavit prohledávání</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>Používáte aktuální verzi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>Je k dispozici KAVO %1.

Otevřít stránku ke stažení KAVO?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>Adresa stránky ke stažení není webová adresa https, proto nebyla otevřena:

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO nemohlo zkontrolovat aktualizace.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>Zastavit videozáznam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>Dokončování záznamu…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>Spouštění záznamu…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>Složku pro záznamy nelze vytvořit.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>Záznam nelze zapsat do %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>Záznam uložen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 byl uložen do %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>Zobrazit ve správci souborů</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>Nahrávání selhalo</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>Spořič obrazovky vyžaduje OpenGL 3.3, které grafický ovladač pro tento displej nedokázal poskytnout.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>Spořič obrazovky nelze spustit. Sestavte nebo nainstalujte KAVO znovu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>Spořič obrazovky se neočekávaně zastavil.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>Spořič obrazovky KAVO</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>Stránky Správce úloh</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>&amp;Barvy</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>Filtrovat aplikace po spuštění</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>Filtrovat uživatele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>Filtrovat služby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>Filtrovat podle názvu procesu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>Filtrovat aplikace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>Filtrovat ovladače</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="-60"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-39"/>
        <source>Process actions unavailable</source>
        <translation>Akce procesů nejsou dostupné</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+5"/>
        <source>Process action queue is busy</source>
        <translation>Fronta akcí procesů je zaneprázdněná</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+47"/>
        <source>Create process sample</source>
        <translation>Vytvořit vzorek procesu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file was written to:
%1</source>
        <translation>Soubor byl zapsán do:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample report could not be written to %1.</source>
        <translation>Zprávu o vzorku nelze zapsat do %1.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>Spustit jako správce</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>Instanci se zvýšenými oprávněními nelze spustit. Spuštění klienta jako správce vyžaduje pkexec z polkitu.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>Instanci se zvýšenými oprávněními nelze spustit. Polkit ji neautorizoval: v této relaci možná chybí ověřovací agent.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>Ukládání nastavení není dostupné</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>Nastavení nelze uložit: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings could not be loaded: unknown settings error</source>
        <translation>Nastavení nelze načíst: neznámá chyba nastavení</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Settings could not be loaded: %1</source>
        <translation>Nastavení nelze načíst: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+74"/>
        <source>Open Provider Diagnostics</source>
        <translation>Otevřít diagnostiku poskytovatelů</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>Diagnostika poskytovatelů</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>Čeká se na poskytovatele Linuxu</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n poskytovatel nedostupný</numerusform>
            <numerusform>%n poskytovatelé nedostupní</numerusform>
            <numerusform>%n poskytovatelů nedostupných</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n poskytovatel omezený</numerusform>
            <numerusform>%n poskytovatelé omezení</numerusform>
            <numerusform>%n poskytovatelů omezených</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>Nativní poskytovatelé v pořádku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>Otevřít diagnostiku poskytovatelů: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 • %n processes</source>
        <translation>
            <numerusform>%1 • %n proces</numerusform>
            <numerusform>%1 • %n procesy</numerusform>
            <numerusform>%1 • %n procesů</numerusform>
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
        <translation> • Generace %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="-2"/>
        <source>Power &amp; Freq</source>
        <translation>Napájení a frekvence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Letový zapisovač</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>Instalované aplikace</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>Ovladače</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>Místo na disku</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benchmarks</source>
        <translation>Testy výkonu</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/program/program_entry.cpp" line="+136"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Task Manager KAVO</source>
        <translation>Správce úloh KAVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Linux client could not start: %1</source>
        <translation>Klienta pro Linux nelze spustit: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>[Administrator]</source>
        <translation>[Správce]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Poskytovatel Linuxu není dostupný</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Poskytovatel Linuxu selhal: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.cpp" line="+38"/>
        <source>%1 — Native Qt6 AppImage</source>
        <translation>%1 — nativní Qt6 AppImage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Native Qt6 .deb package</source>
        <translation>%1 — nativní balíček Qt6 .deb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — Native Qt6</source>
        <translation>%1 — nativní Qt6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.h" line="+22"/>
        <source>Task Manager KAVO is free software, provided as is, without warranty of any kind.</source>
        <translation>Správce úloh KAVO je svobodný software poskytovaný tak, jak je, bez jakékoli záruky.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-127"/>
        <source>Sleeping</source>
        <translation>Spí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspended</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Neodpovídá</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="+17"/>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full name</source>
        <translation>Celé jméno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Domovská složka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="-80"/>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sockets</source>
        <comment>open network or local sockets of a process</comment>
        <translation>Sokety</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pipes</source>
        <translation>Roury</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>… %1 more bytes</source>
        <translation>… dalších bajtů: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The process exited before its details could be read.</source>
        <translation>Proces byl ukončen dříve, než bylo možné přečíst jeho podrobnosti.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-3"/>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Private memory</source>
        <translation>Soukromá paměť</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page faults</source>
        <translation>Výpadky stránek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk read</source>
        <translation>Čtení z disku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk write</source>
        <translation>Zápis na disk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read operations</source>
        <translation>Operace čtení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write operations</source>
        <translation>Operace zápisu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base priority</source>
        <translation>Základní priorita</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-4"/>
        <source>Colour strength: %1 of 11</source>
        <translation>Síla barev: %1 z 11</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use system setting</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App theme</source>
        <translation>Motiv aplikace</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VFD Text</source>
        <translation>Text VFD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour strength</source>
        <translation>Síla barev</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Visual Bloom</source>
        <translation>Efekt záře</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale the phosphor glow on meters and graph lines</source>
        <translation>Nastavit sílu záře luminoforu na měřidlech a čarách grafů</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High contrast is on</source>
        <translation>Je zapnutý vysoký kontrast</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="-113"/>
        <location line="+5"/>
        <source>Run new task</source>
        <translation>Spustit novou úlohu</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the name of a program, and it will be run:</source>
        <translation>Zadejte název programu, který se má spustit:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not run &quot;%1&quot;.</source>
        <translation>Nelze spustit „%1“.</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Hlavní procesy</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Informace o systému</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>Průběh testu výkonu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>Velikost složky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>Koule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>Bloky</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>Domovská složka</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>Všechny disky</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>Zastaralé</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (zastaralé)</translation>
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
        <translation>Skóre KAVO</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>Test výkonu CPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>Test výkonu GPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>Test výkonu disku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>Test výkonu internetu</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+118"/>
        <source>% Utilization by core</source>
        <translation>% využití podle jader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>% využití podle jednotek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>Výkonná jádra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>Jádra CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Efficiency cores</source>
        <translation>Úsporná jádra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>Jádra GPU</translation>
    </message>
    <message numerus="yes">
        <location line="-5"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%n cores</source>
        <translation>
            <numerusform>%n jádro</numerusform>
            <numerusform>%n jádra</numerusform>
            <numerusform>%n jader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+7"/>
        <source>%n engines</source>
        <translation>
            <numerusform>%n jednotka</numerusform>
            <numerusform>%n jednotky</numerusform>
            <numerusform>%n jednotek</numerusform>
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
        <translation>Celkem %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>Teploty</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n sensors</source>
        <translation>
            <numerusform>%n senzor</numerusform>
            <numerusform>%n senzory</numerusform>
            <numerusform>%n senzorů</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>Teplota podle senzoru</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>Historie: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+16"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, průměr %2, špička %3</translation>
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
        <translation>PŘEHRÁVÁNÍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>NAHRÁVÁNÍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>NEULOŽENO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>Znovu uložit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>ŽIVĚ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n samples</source>
        <translation>
            <numerusform>%n vzorek</numerusform>
            <numerusform>%n vzorky</numerusform>
            <numerusform>%n vzorků</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>Dosažen bezpečný limit záznamu; zastavením uložíte shromážděné vzorky.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>Uloženo %1</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>Čeká se na telemetrii</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>Výkonná jádra: %1 • Úsporná jádra: %2 • Jednotky GPU: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>Jádra CPU: %1 • Jednotky GPU: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>Nahráno %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>Před spuštěním nahrávání zavřete přehrávání.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>Čeká se na první vzorek telemetrie.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>Vyberte záznam letového zapisovače k přehrání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>Letový zapisovač KAVO (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>Složku pro záznamy nelze vytvořit.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>Napětí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>Teploty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>Příkony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>Úrovně (Energy Perf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Využití</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>Takty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>Čítače</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Propustnost</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>Čekání…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>Přehled CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="-279"/>
        <source>Linux process details…</source>
        <translation>Podrobnosti o procesu Linuxu…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+28"/>
        <source>Terminate (SIGTERM)</source>
        <translation>Ukončit (SIGTERM)</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Terminate selected (SIGTERM)</source>
        <translation>Ukončit vybrané (SIGTERM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate (SIGKILL)</source>
        <translation>Vynutit ukončení (SIGKILL)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force terminate selected (SIGKILL)</source>
        <translation>Vynutit ukončení vybraných (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End process tree</source>
        <translation>Ukončit strom procesů</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End selected process trees</source>
        <translation>Ukončit vybrané stromy procesů</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force quit process tree</source>
        <translation>Vynuceně ukončit strom procesů</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force quit selected process trees</source>
        <translation>Vynuceně ukončit vybrané stromy procesů</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend (SIGSTOP)</source>
        <translation>Pozastavit (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suspend selected (SIGSTOP)</source>
        <translation>Pozastavit vybrané (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume (SIGCONT)</source>
        <translation>Obnovit (SIGCONT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resume selected (SIGCONT)</source>
        <translation>Obnovit vybrané (SIGCONT)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send signal</source>
        <translation>Odeslat signál</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interrupt (SIGINT)</source>
        <translation>Přerušit (SIGINT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hang up (SIGHUP)</source>
        <translation>Zavěsit (SIGHUP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop (SIGSTOP)</source>
        <translation>Zastavit (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue (SIGCONT)</source>
        <translation>Pokračovat (SIGCONT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kill (SIGKILL)</source>
        <translation>Zabít (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nice priority</source>
        <translation>Priorita nice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal (0)</source>
        <translation>Normální (0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low priority (10)</source>
        <translation>Nízká priorita (10)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest priority (19)</source>
        <translation>Nejnižší priorita (19)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location line="+5"/>
        <source>Set affinity</source>
        <translation>Nastavit spřažení</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unavailable on systems with more than %1 processors</source>
        <translation>Nedostupné v systémech s více než %1 procesory</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Threads differ; showing their combined affinity</source>
        <translation>Vlákna se liší; zobrazuje se jejich souhrnné spřažení</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All processors</source>
        <translation>Všechny procesory</translation>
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
        <translation>Vytvořit vzorek procesu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Otevřít umístění souboru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search online</source>
        <translation>Hledat online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy process name</source>
        <translation>Kopírovat název procesu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process tree</source>
        <translation>Strom procesů</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Smooth CPU readings</source>
        <translation>Vyhlazovat hodnoty CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show exited processes</source>
        <translation>Zobrazit ukončené procesy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expand all</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collapse all</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop following</source>
        <translation>Přestat sledovat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow process</source>
        <translation>Sledovat proces</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resource values</source>
        <translation>Hodnoty prostředků</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>Hodnoty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percents</source>
        <translation>Procenta</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Správce úloh KAVO nahrává. Kliknutím nahrávání zastavíte.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>Nahrávání již probíhá.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>Nahrávání nebylo nikdy spuštěno.</translation>
    </message>
    <message>
        <source>Benchmark tests</source>
        <translation>Testy výkonu</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> – měřidlo testu výkonu</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+55"/>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>Vymazat historii…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>Zde se budou zobrazovat dokončené běhy testů výkonu.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>Datum,%1 (%2),%3 (%4),Poznámky</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>Vymazat historii testů výkonu?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>Tímto se odstraní všechny zaznamenané běhy a poznámky. Akci nelze vrátit zpět.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>Historie testů výkonu nebyla uložena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>Předchozí soubor historie zůstává nedotčen. Zkontrolujte volné místo na disku a oprávnění a pak zvolte Opakovat.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>Skóre KAVO %1</translation>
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
        <translation>1 jádro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multi</source>
        <translation>Více jader</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+103"/>
        <source>Compute</source>
        <translation>Výpočty</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+328"/>
        <source>Read</source>
        <translation>Čtení</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+37"/>
        <source>Run All Benchmarks</source>
        <translation>Spustit všechny testy výkonu</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>Skóre KAVO má základ 100 pro %1; CPU, GPU i disk jsou vztaženy k tomuto počítači.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>Skóre lze porovnávat jen v rámci stejné verze a platformy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>Toto je %1 %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-21"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-29"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-181"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+34"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running all benchmarks…</source>
        <translation>Probíhají všechny testy výkonu…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Complete</source>
        <translation>Dokončeno</translation>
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
        <translation>Spustit</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>Jedno jádro</translation>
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
        <translation>Více jader</translation>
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
        <translation>Testuje se jedno jádro CPU…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>Test CPU selhal: pracovní proces nelze spustit</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>Test CPU selhal: chyba prostředků pracovního procesu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>Testují se všechna jádra CPU…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>Test dokončen</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-283"/>
        <source>could not determine free space</source>
        <translation>nelze zjistit volné místo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough free space in the selected folder</source>
        <translation>ve vybrané složce není dost volného místa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>out of memory</source>
        <translation>nedostatek paměti</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+43"/>
        <source>Writing test file…</source>
        <translation>Zapisuje se testovací soubor…</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>the benchmark file could not be created (%1)</source>
        <translation>testovací soubor nelze vytvořit (%1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+13"/>
        <source>writing the benchmark file failed</source>
        <translation>zápis testovacího souboru selhal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>flushing the benchmark file failed</source>
        <translation>vyprázdnění vyrovnávací paměti testovacího souboru selhalo</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+45"/>
        <source>Reading test file…</source>
        <translation>Čte se testovací soubor…</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>the benchmark file could not be reopened for reading</source>
        <translation>testovací soubor nelze znovu otevřít pro čtení</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+18"/>
        <source>reading the benchmark file failed</source>
        <translation>čtení testovacího souboru selhalo</translation>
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
        <translation>Testovací složka:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>Vyberte složku pro test výkonu</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>Kontroluje se volné místo…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>Test disku selhal: pracovní proces nelze spustit</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>Test disku selhal: %1</translation>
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
        <translation>Test GPU selhal: %1</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>Nelze vytvořit skrytou plochu OpenGL.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+163"/>
        <source>Testing GPU compute…</source>
        <translation>Testuje se výpočetní výkon GPU…</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>Test GPU selhal: pracovní proces nelze spustit</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OpenGL 4.3 is unavailable on this system.</source>
        <translation>OpenGL 4.3 není v tomto systému k dispozici.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The offscreen OpenGL context could not be made current.</source>
        <translation>Skrytý kontext OpenGL nelze aktivovat.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The OpenGL benchmark shaders could not be compiled.</source>
        <translation>Shadery testu výkonu OpenGL nelze zkompilovat.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The offscreen OpenGL target is incomplete.</source>
        <translation>Skrytý cíl vykreslování OpenGL je neúplný.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Testing GPU graphics…</source>
        <translation>Testuje se grafický výkon GPU…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>Změřen byl %1, softwarový renderer běžící na CPU, nikoli na GPU.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>Test dokončen. %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-197"/>
        <source>Download</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+134"/>
        <location line="+1"/>
        <source>Mbps</source>
        <translation>Mb/s</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Upload</source>
        <translation>Odesílání</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>not enough memory for the upload payload</source>
        <translation>nedostatek paměti pro odesílaná data</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>Testuje se rychlost odesílání…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>Testuje se rychlost stahování…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>Test stahování nepřijal žádná použitelná data.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>Test odesílání neodeslal žádná použitelná data.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>Test internetu selhal: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>Kontrolky aktivity disků</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>Šipkami vlevo a vpravo vyberte disk, klávesou Enter ho otevřete.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+153"/>
        <source>Couldn&apos;t locate the scan history folder.</source>
        <translation>Složku s historií prohledávání nelze najít.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because the scan id is malformed.</source>
        <translation>Historii prohledávání nelze uložit, protože ID prohledávání má chybný formát.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because its folder contains too many entries to manage safely.</source>
        <translation>Historii prohledávání nelze uložit, protože její složka obsahuje příliš mnoho položek na bezpečnou správu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history because the retained result exceeds the 16 MiB safety limit.</source>
        <translation>Historii prohledávání nelze uložit, protože uchovávaný výsledek překračuje bezpečnostní limit 16 MiB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history: the snapshot file could not be written.</source>
        <translation>Historii prohledávání nelze uložit: soubor snímku nelze zapsat.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>Složku s historií prohledávání nelze přečíst, nebo obsahuje příliš mnoho položek na bezpečnou správu.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n uložené prohledávání nelze přečíst a není uvedeno.</numerusform>
            <numerusform>%n uložená prohledávání nelze přečíst a nejsou uvedena.</numerusform>
            <numerusform>%n uložených prohledávání nelze přečíst a nejsou uvedena.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>Mapa využití disku</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-89"/>
        <source>Finished scans are saved here.</source>
        <translation>Dokončená prohledávání se ukládají sem.</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+142"/>
        <source>Disk Space</source>
        <translation>Místo na disku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>Vymazat historii prohledávání?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n uložené prohledávání bude odstraněno. Akci nelze vrátit zpět.</numerusform>
            <numerusform>%n uložená prohledávání budou odstraněna. Akci nelze vrátit zpět.</numerusform>
            <numerusform>%n uložených prohledávání bude odstraněno. Akci nelze vrátit zpět.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-184"/>
        <source>Waiting for telemetry</source>
        <translation>Čeká se na telemetrii</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>ŽIVĚ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>Přehrát…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>Zavřít přehrávání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>Pozice přehrávání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>Tažením se posunete v záznamu</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Performance cores</source>
        <translation>Výkonná jádra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Úsporná jádra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU cores</source>
        <translation>Jádra GPU</translation>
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
        <translation>Teploty</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>Neuložený záznam letového zapisovače</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>Záznam letového zapisovače nelze uložit. Zavřít a zahodit zachycený záznam?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>Senzory napájení a frekvence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>Senzor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Hodnota</translation>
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
        <translation>Aktivita jader CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_process_section.cpp" line="+69"/>
        <source>TOP 0 PROCESSES</source>
        <translation>TOP 0 – PROCESY</translation>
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
        <translation>Otevřít stránku Procesy</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>TOP %1 PROCESS</source>
        <translation>TOP %1 – PROCES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP %1 PROCESSES</source>
        <translation>TOP %1 – PROCESY</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1, CPU %2</source>
        <translation>%1, CPU %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>MEM</source>
        <translation>PAM</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-68"/>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+0"/>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TEMP</source>
        <translation>TEPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature</source>
        <translation>Teplota</translation>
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
        <translation>SÍŤ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>NAPÁJENÍ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>VÝSTRAHA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>Tepelné výstrahy</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+65"/>
        <source>%1 performance</source>
        <translation>Výkon: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 performance, %2</source>
        <translation>Výkon: %1, %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CPU core activity, unavailable</source>
        <translation>Aktivita jader CPU, nedostupná</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU core activity, %1 logical processors</source>
        <translation>Aktivita jader CPU, logické procesory: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>R: %1</source>
        <translation>Č: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W: %1</source>
        <translation>Z: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 performance, %2, %3</source>
        <translation>Výkon: %1, %2, %3</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+28"/>
        <location line="+132"/>
        <source>KAVO Popout</source>
        <translation>Minipanel KAVO</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Change popout placement and skin</source>
        <translation>Změnit umístění a vzhled minipanelu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>Vypnout minipanel</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Skin</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>Nahrávání začíná…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>Nahrávání začne za %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>Ovládání nahrávání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>Mezerník spustí nebo zastaví nahrávání aktuální stránky.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>Doba nahrávání %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>Nenahrává se</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>Podrobnosti výběru</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>Pro podrobné informace vyberte jedinou položku.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>Graf historie výkonu</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>Kliknutím zobrazíte historii</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, průměr %2, špička %3</translation>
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
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
        </translation>
    </message>
    <message>
        <location line="+170"/>
        <source>The scan finished with skipped items. Show details.</source>
        <translation>Prohledávání skončilo s přeskočenými položkami. Zobrazit podrobnosti.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n folder(s) could not be read, so the total is a floor.</source>
        <translation>
            <numerusform>%n složku nelze přečíst, celkový součet je proto jen dolní odhad.</numerusform>
            <numerusform>%n složky nelze přečíst, celkový součet je proto jen dolní odhad.</numerusform>
            <numerusform>%n složek nelze přečíst, celkový součet je proto jen dolní odhad.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For example %1.</source>
        <translation>Například %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is readable only by the system.</source>
        <translation>Číst ji může pouze systém.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>They are readable only by the system.</source>
        <translation>Číst je může pouze systém.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Some items could not be read, so the total is a floor.</source>
        <translation>Některé položky nelze přečíst, celkový součet je proto jen dolní odhad.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Scan finished with skipped items</source>
        <translation>Prohledávání skončilo s přeskočenými položkami</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan has finished. These items could not be counted, so the total is incomplete.</source>
        <translation>Prohledávání skončilo. Tyto položky nelze započítat, celkový součet je proto neúplný.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up to eight examples are shown. Some system-protected or unavailable items may still be skipped.</source>
        <translation>Zobrazuje se nejvýše osm příkladů. Některé položky chráněné systémem nebo nedostupné mohou být přesto přeskočeny.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-258"/>
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanned</source>
        <translation>Prohledáno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk scan progress</source>
        <translation>Průběh prohledávání disku</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>What the scan measures.</source>
        <translation>Co prohledávání měří.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Group:</source>
        <translation>Seskupení:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View:</source>
        <translation>Zobrazení:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+142"/>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Press Start to measure this disk.</source>
        <translation>Stisknutím tlačítka Spustit změříte tento disk.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Largest Files</source>
        <translation>Největší soubory</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>File Type</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Resume</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stop scanning %1?</source>
        <translation>Zastavit prohledávání %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan is %1% through. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>Prohledáno je %1 %. Po zastavení zůstane dosud změřený obsah na obrazovce, ale neuloží se do historie.</translation>
    </message>
    <message>
        <source>%1 across %2 measured so far. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>Zatím změřeno %1 (%2). Po zastavení zůstane dosud změřený obsah na obrazovce, ale neuloží se do historie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t ask again</source>
        <translation>Příště se neptat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop Scanning</source>
        <translation>Zastavit prohledávání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep Scanning</source>
        <translation>Prohledávat dál</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/diskspace/disk_space_page_refresh.cpp" line="-49"/>
        <source>%n mounted filesystems</source>
        <translation>
            <numerusform>%n připojený souborový systém</numerusform>
            <numerusform>%n připojené souborové systémy</numerusform>
            <numerusform>%n připojených souborových systémů</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>Využito %1 z %2, volno %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Capacity unavailable</source>
        <translation>Kapacita není k dispozici</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file types</source>
        <translation>
            <numerusform>%n typ souborů</numerusform>
            <numerusform>%n typy souborů</numerusform>
            <numerusform>%n typů souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n folders</source>
        <translation>
            <numerusform>%n největší složka</numerusform>
            <numerusform>%n největší složky</numerusform>
            <numerusform>%n největších složek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n files</source>
        <translation>
            <numerusform>%n největší soubor</numerusform>
            <numerusform>%n největší soubory</numerusform>
            <numerusform>%n největších souborů</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Partial</source>
        <translation>Částečně</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paused — %1 across %2 so far</source>
        <translation>Pozastaveno — zatím %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scanning — %1 across %2 so far</source>
        <translation>Prohledává se — zatím %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2 across %3</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped — %1 across %2 measured</source>
        <translation>Zastaveno — změřeno %1 (%2)</translation>
    </message>
    <message>
        <source>Scan abandoned: a folder did not respond</source>
        <translation>Skenování opuštěno: složka neodpověděla</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s) could not be measured</source>
        <translation>
            <numerusform>%n položku nelze změřit</numerusform>
            <numerusform>%n položky nelze změřit</numerusform>
            <numerusform>%n položek nelze změřit</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-55"/>
        <source>Not scanned yet</source>
        <translation>Dosud neprohledáno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largest Types</source>
        <translation>Největší typy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest Folders</source>
        <translation>Největší složky</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Couldn&apos;t load the saved scan of %1: its file is missing or unreadable.</source>
        <translation>Uložené prohledávání %1 nelze načíst: jeho soubor chybí nebo je nečitelný.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Couldn&apos;t delete the saved scan of %1.</source>
        <translation>Uložené prohledávání %1 nelze odstranit.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page_run.cpp" line="+45"/>
        <source>Choose Folder…</source>
        <translation>Vybrat složku…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose a folder to measure</source>
        <translation>Vyberte složku k měření</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Disk scan failed: worker could not be started</source>
        <translation>Prohledávání disku selhalo: pracovní proces nelze spustit</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Disk scan failed: worker resource error</source>
        <translation>Prohledávání disku selhalo: chyba prostředků pracovního procesu</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_interlude.cpp" line="+35"/>
        <source>Easter egg</source>
        <translation>Velikonoční vajíčko</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Hlavní procesy</translation>
    </message>
    <message>
        <source>Benchmark history</source>
        <translation>Historie testů výkonu</translation>
    </message>
    <message>
        <source>Scan history</source>
        <translation>Historie prohledávání</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Prohledávání</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Seskupení</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Start scan</source>
        <translation>Spustit prohledávání</translation>
    </message>
    <message>
        <source>Start measuring this disk</source>
        <translation>Spustit měření tohoto disku</translation>
    </message>
    <message>
        <source>the user-side helper is not running</source>
        <translation>pomocný proces uživatele neběží</translation>
    </message>
    <message>
        <source>the user-side helper has ended</source>
        <translation>pomocný proces uživatele skončil</translation>
    </message>
    <message>
        <source>the user-side helper did not answer in time</source>
        <translation>pomocný proces uživatele neodpověděl včas</translation>
    </message>
    <message>
        <source>the user-side helper answered out of turn</source>
        <translation>pomocný proces uživatele odpověděl mimo pořadí</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a file</source>
        <translation>pomocný proces uživatele předal něco jiného než soubor</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a folder</source>
        <translation>pomocný proces uživatele předal něco jiného než složku</translation>
    </message>
    <message>
        <source>KAVO logo</source>
        <translation>Logo KAVO</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a socket</source>
        <translation>pomocný proces uživatele předal něco jiného než soket</translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="+598"/>
        <source>Remote connections</source>
        <translation>Vzdálená připojení</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="-375"/>
        <source>Allow Remote Connections</source>
        <translation>Povolit vzdálená připojení</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The pairing data could not be saved.</source>
        <translation>Data párování nelze uložit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones cannot discover this computer because the Avahi service is not running. Type the address shown above on the phone instead.</source>
        <translation>Telefony tento počítač nemohou najít, protože neběží služba Avahi. Zadejte místo toho do telefonu adresu uvedenou výše.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pairing is confirmed by comparing a code shown on both screens, so nothing secret crosses the network. Everything after that is encrypted to the phone that paired.</source>
        <translation>Párování se potvrzuje porovnáním kódu zobrazeného na obou obrazovkách, takže po síti neprochází nic tajného. Veškerá další komunikace je šifrována pro spárovaný telefon.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Pair a Phone…</source>
        <translation>Spárovat telefon…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opens a three-minute window. Only during it can a new phone pair, and only during it does this computer make itself visible to phones on the network.</source>
        <translation>Otevře tříminutové časové okno. Pouze během něj lze spárovat nový telefon a pouze během něj je tento počítač viditelný pro telefony v síti.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+264"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Check that this code is the one on the phone, then confirm. If they differ, something else is on the line — do not confirm.</source>
        <translation>Ověřte, že je tento kód stejný jako na telefonu, a potvrďte. Pokud se liší, do spojení se vkládá něco jiného — nepotvrzujte.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>They match — pair</source>
        <translation>Shodují se — spárovat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They do not match</source>
        <translation>Neshodují se</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Identity…</source>
        <translation>Resetovat identitu…</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Paired phones</source>
        <translation>Spárované telefony</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forget All</source>
        <translation>Zapomenout vše</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No network address found. Connect this computer to a network.</source>
        <translation>Nebyla nalezena žádná síťová adresa. Připojte tento počítač k síti.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None yet.</source>
        <translation>Zatím žádné.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Forget</source>
        <translation>Zapomenout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops this phone connecting until it is paired again.</source>
        <translation>Zabrání tomuto telefonu v připojení, dokud nebude znovu spárován.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No phone is watching.</source>
        <translation>Tento počítač nesleduje žádný telefon.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset the remote identity?</source>
        <translation>Resetovat identitu pro vzdálená připojení?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved identity cannot be read, so no phone can connect. Resetting it creates a new identity and removes every paired phone. Each phone must be paired again.</source>
        <translation>Uloženou identitu nelze přečíst, takže se nemůže připojit žádný telefon. Resetováním se vytvoří nová identita a odeberou se všechny spárované telefony. Každý telefon bude nutné spárovat znovu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Identity</source>
        <translation>Resetovat identitu</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Listening on port %1</source>
        <translation>Naslouchá na portu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Not listening</source>
        <translation>Nenaslouchá</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>The saved remote identity is unreadable.</source>
        <translation>Uloženou identitu pro vzdálená připojení nelze přečíst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved pairing data could not be read. Remote connections were not started.</source>
        <translation>Uložená data párování nelze přečíst. Vzdálená připojení nebyla spuštěna.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pairing data could not be saved. Remote connections were not started.</source>
        <translation>Data párování nelze uložit. Vzdálená připojení nebyla spuštěna.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The saved remote identity could not be reset.</source>
        <translation>Uloženou identitu pro vzdálená připojení nelze resetovat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port %1 is already in use. Another copy of Task Manager KAVO may be running.</source>
        <translation>Port %1 se již používá. Možná běží jiná instance Správce úloh KAVO.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system did not allow listening on port %1.</source>
        <translation>Systém nepovolil naslouchání na portu %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote connections could not listen on port %1: %2</source>
        <translation>Vzdálená připojení nemohou naslouchat na portu %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refused a connection from %1: only local networks and your own tailnet are accepted.</source>
        <translation>Připojení z %1 bylo odmítnuto: přijímají se jen místní sítě a vaše vlastní síť tailnet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refused a connection from %1: too many connections are already open.</source>
        <translation>Připojení z %1 bylo odmítnuto: je již otevřeno příliš mnoho připojení.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused a connection from %1: too many connections from one address.</source>
        <translation>Připojení z %1 bylo odmítnuto: příliš mnoho připojení z jedné adresy.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lets the Task Manager KAVO app on an iPhone show this computer&apos;s Summary and Performance pages. Press Pair a Phone… below, then check that both screens show the same six characters. Both devices must be on the same network.</source>
        <translation>Umožní aplikaci Správce úloh KAVO v iPhonu zobrazit stránky Souhrn a Výkon tohoto počítače. Stiskněte níže Spárovat telefon… a ověřte, že obě obrazovky zobrazují stejných šest znaků. Obě zařízení musí být ve stejné síti.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not seen yet</source>
        <translation>dosud neviděn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>seen just now</source>
        <translation>viděn právě teď</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>seen %1m ago</source>
        <translation>viděn před %1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seen %1h ago</source>
        <translation>viděn před %1 h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seen %1d ago</source>
        <translation>viděn před %1 d</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 wants to pair</source>
        <translation>%1 se chce spárovat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for a phone… %1s</source>
        <translation>Čeká se na telefon… %1 s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ends this session now. %1 stays paired and can reconnect.</source>
        <translation>Ihned ukončí tuto relaci. Zařízení %1 zůstane spárované a může se znovu připojit.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_viewer_indicator.cpp" line="+103"/>
        <source>No phone is connected</source>
        <translation>Není připojen žádný telefon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is watching this computer. Click to see details.</source>
        <translation>%1 sleduje tento počítač. Kliknutím zobrazíte podrobnosti.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 phones are watching this computer (%2). Click to see details.</source>
        <translation>Tento počítač sledují telefony (%1): %2. Kliknutím zobrazíte podrobnosti.</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>% využití za 60 sekund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>Používaná paměť</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>Doba aktivity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>Propustnost sítě</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>Využití GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>Aktivita neurální jednotky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>Příkon pouzdra SoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>Příkon pouzdra CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>Spotřeba energie systému</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>Teplota nejteplejšího místa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Využití</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Nečinné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>Nízká spotřeba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Power Mode</source>
        <translation>Režim nízké spotřeby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>Pouzdro SoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>Pouzdro CPU</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n logický procesor</numerusform>
            <numerusform>%n logické procesory</numerusform>
            <numerusform>%n logických procesorů</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>Napájení ze sítě</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>Nativní poskytovatel není dostupný</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>Nativní poskytovatel je omezený</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>Nativní poskytovatelé v pořádku</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-31"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>Barevně</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Mono</source>
        <translation>Jednobarevně</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Amber</source>
        <translation>Jantarová</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+63"/>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <location line="+38"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to do; this is how the source works</source>
        <translation>Není třeba nic dělat; zdroj takto funguje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>Není třeba nic dělat; tento počítač funkci nenabízí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>Udělte přístup pro čtení popsaný v odkazu; zvýšená oprávnění nejsou potřeba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>Nainstalujte nebo spusťte komponentu uvedenou v odkazu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>Spusťte klienta se zvýšenými oprávněními</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>Není co instalovat ani udělovat; pokud potíže přetrvávají, nahlaste je</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>Ovlivňuje</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-45"/>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+4"/>
        <source>Reference</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+389"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+203"/>
        <source>Reason</source>
        <translation>Důvod</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-335"/>
        <location line="+223"/>
        <location line="+4"/>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <location line="-215"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-92"/>
        <source>Time since boot</source>
        <translation>Doba od spuštění</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Speed</source>
        <translation>Rychlost</translation>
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
        <translation>Zbývající čas</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Supported</source>
        <translation>Podporováno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>Omezeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>Nepodporováno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>Neuplatňuje se</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>Průměrná doba odezvy</translation>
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
        <translation>Doba aktivity</translation>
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
        <translation>Přehled hardwaru</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+230"/>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+32"/>
        <source>Logical processors</source>
        <translation>Logické procesory</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Physical cores</source>
        <translation>Fyzická jádra</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Sockets</source>
        <translation>Sokety</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+224"/>
        <location line="+55"/>
        <source>Memory</source>
        <translation>Paměť</translation>
    </message>
    <message>
        <location line="-271"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+68"/>
        <source>Distribution</source>
        <translation>Distribuce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel</source>
        <translation>Jádro</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Virtual machine</source>
        <translation>Virtuální počítač</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Performance cores</source>
        <translation>Výkonná jádra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Úsporná jádra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NUMA nodes</source>
        <translation>Uzly NUMA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base frequency</source>
        <translation>Základní frekvence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current frequency</source>
        <translation>Aktuální frekvence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L1 cache</source>
        <translation>Mezipaměť L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L2 cache</source>
        <translation>Mezipaměť L2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L3 cache</source>
        <translation>Mezipaměť L3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Ovladač frekvence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency governor</source>
        <translation>Regulátor frekvence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power preference</source>
        <translation>Preference napájení</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtualization</source>
        <translation>Virtualizace</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Physical memory</source>
        <translation>Fyzická paměť</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use</source>
        <translation>Používáno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cached</source>
        <translation>V mezipaměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buffers</source>
        <translation>Vyrovnávací paměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared</source>
        <translation>Sdílená</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel slab</source>
        <translation>Slab jádra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap in use</source>
        <translation>Používaný swap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap total</source>
        <translation>Swap celkem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Committed</source>
        <translation>Potvrzeno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commit limit</source>
        <translation>Limit potvrzení</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Zatížení paměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stall (PSI some, 10s)</source>
        <translation>Zdržení (PSI some, 10 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page ins</source>
        <translation>Načtené stránky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page outs</source>
        <translation>Odložené stránky</translation>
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
        <translation>Formát</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Populated slots</source>
        <translation>Obsazené sloty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total slots</source>
        <translation>Sloty celkem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Power source</source>
        <translation>Zdroj napájení</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Package power</source>
        <translation>Příkon pouzdra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power</source>
        <translation>Příkon systému</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery charge</source>
        <translation>Nabití baterie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Charging</source>
        <translation>Nabíjení</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cycle count</source>
        <translation>Počet cyklů</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low power mode</source>
        <translation>Úsporný režim</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal state</source>
        <translation>Tepelný stav</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Read since boot</source>
        <translation>Přečteno od spuštění</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written since boot</source>
        <translation>Zapsáno od spuštění</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read rate</source>
        <translation>Rychlost čtení</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write rate</source>
        <translation>Rychlost zápisu</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Storage</source>
        <translation>Úložiště</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-1"/>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Native Providers</source>
        <translation>Nativní poskytovatelé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Capabilities</source>
        <translation>Schopnosti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+51"/>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Bus</source>
        <translation>Sběrnice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Linka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory in use</source>
        <translation>Používaná paměť</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated memory</source>
        <translation>Vyhrazená paměť</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared memory</source>
        <translation>Sdílená paměť</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum clock</source>
        <translation>Maximální takt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory clock</source>
        <translation>Takt paměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum memory clock</source>
        <translation>Maximální takt paměti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power draw</source>
        <translation>Příkon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power limit</source>
        <translation>Limit příkonu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Utilization</source>
        <translation>Využití</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>Kódování videa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>Dekódování videa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>Grafické API</translation>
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
        <translation>Jednotky</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Capacity</source>
        <translation>Kapacita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotational</source>
        <translation>Rotační</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Systémový disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logical block size</source>
        <translation>Velikost logického bloku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-49"/>
        <source>Healthy</source>
        <translation>V pořádku</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="-118"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-180"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+2"/>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Restarting</source>
        <translation>Restartuje se</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Hardware address</source>
        <translation>Hardwarová adresa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 address</source>
        <translation>Adresa IPv4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 address</source>
        <translation>Adresa IPv6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network name</source>
        <translation>Název sítě</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal strength</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel frequency</source>
        <translation>Frekvence kanálu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link speed</source>
        <translation>Rychlost linky</translation>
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
        <translation>Celkem přijato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total sent</source>
        <translation>Celkem odesláno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive rate</source>
        <translation>Rychlost příjmu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send rate</source>
        <translation>Rychlost odesílání</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kernel release</source>
        <translation>Verze jádra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processes</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Threads</source>
        <translation>Vlákna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load average (1 min)</source>
        <translation>Průměr zátěže (1 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>Průměr zátěže (5 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>Průměr zátěže (15 min)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runnable tasks</source>
        <translation>Úlohy připravené ke spuštění</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total tasks</source>
        <translation>Úlohy celkem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User sessions</source>
        <translation>Uživatelské relace</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1 (spuštěno: %2, selhalo: %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Startup items</source>
        <translation>Položky po spuštění</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running as</source>
        <translation>Spuštěno jako</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Requested interval</source>
        <translation>Požadovaný interval</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual interval</source>
        <translation>Skutečný interval</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance devices</source>
        <translation>Zařízení výkonu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware sensors</source>
        <translation>Hardwarové senzory</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+92"/>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last good generation</source>
        <translation>Poslední úspěšná generace</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data age</source>
        <translation>Stáří dat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>Délka vzorku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consecutive failures</source>
        <translation>Po sobě jdoucí selhání</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dropped events</source>
        <translation>Zahozené události</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Native error</source>
        <translation>Nativní chyba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Generation</source>
        <translation>Generace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schema version</source>
        <translation>Verze schématu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sampled at</source>
        <translation>Čas vzorku</translation>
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
        <translation>Příkon CPU</translation>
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
        <translation>%1 Gb/s celkem</translation>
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
