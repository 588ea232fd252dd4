<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ConnectionsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_classification.cpp" line="+28"/>
        <location line="+15"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Established</source>
        <translation>Établie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN sent</source>
        <translation>SYN envoyé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>SYN reçu</translation>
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
        <translation>Fermée</translation>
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
        <translation>En écoute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>Non spécifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Toutes les interfaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>Boucle locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>Réseau local</translation>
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
        <translation>IPC local</translation>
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
        <translation>Partage d&apos;écran</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datagram</source>
        <translation>Datagramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-4"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX stream</source>
        <translation>Flux UNIX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX datagram</source>
        <translation>Datagramme UNIX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnamed socket</source>
        <translation>Socket sans nom</translation>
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
        <translation>Noyau / indisponible</translation>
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
        <translation>Propriétaires&#xa0;: %1
UID&#xa0;: %2
Local&#xa0;: %3
Distant&#xa0;: %4
Inode du socket&#xa0;: %5
Observé depuis&#xa0;: %6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>Les tables de sockets ne sont pas disponibles dans cet espace de noms réseau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>Certaines tables de sockets n&apos;ont pas pu être lues&#xa0;; les résultats sont incomplets.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>Connexions dans l&apos;espace de noms réseau de ce processus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>Les propriétaires des sockets ne sont pas disponibles&#xa0;; les points de terminaison restent affichés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Limite de résultats atteinte&#xa0;; les nombres sont des minimums.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>Connexions globales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>Sélectionnez une ligne pour examiner sa route et son propriétaire</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>Point local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>Distant / service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-102"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Public</source>
        <translation>Publiques</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>Afficher toutes les connexions</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>Afficher les ports en écoute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>Afficher les écoutes publiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>Afficher les ports en écoute sur toutes les interfaces ou sur une adresse publique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>Trafic système  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>Connexions réseau ouvertes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>Inventaire triable des sockets&#xa0;; utilisez les filtres de portée pour filtrer les lignes</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected connection route</source>
        <translation>Route de la connexion sélectionnée</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>Le processus de collecte des connexions n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>La collecte des connexions s&apos;est arrêtée après une erreur de ressources.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> +%1 de plus</translation>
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
        <translation>Multimédia</translation>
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
        <translation>Système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>DriversWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_widget.cpp" line="+61"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+10"/>
        <source>Loaded</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <location line="-68"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+8"/>
        <source>Not loaded</source>
        <translation>Non chargé</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-2"/>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+11"/>
        <source>Out-of-tree</source>
        <translation>Hors arbre</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Kernel modules</source>
        <translation>Modules du noyau</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+7"/>
        <source>Used by</source>
        <translation>Utilisé par</translation>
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
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+4"/>
        <source>Kernel memory</source>
        <translation>Mémoire du noyau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading kernel modules…</source>
        <translation>Lecture des modules du noyau…</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Updated %1</source>
        <translation>Mis à jour à %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Module collection stopped after a resource error.</source>
        <translation>La collecte des modules s&apos;est arrêtée après une erreur de ressources.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_table.cpp" line="+172"/>
        <source>%1 shown</source>
        <translation>%1 affichés</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_collector.cpp" line="+25"/>
        <source>Kernel modules for Linux %1</source>
        <translation>Modules du noyau pour Linux %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installed-module inventory is unavailable; showing loaded modules only.</source>
        <translation>L&apos;inventaire des modules installés n&apos;est pas disponible&#xa0;; seuls les modules chargés sont affichés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loaded-module states are unavailable; showing the on-disk inventory only.</source>
        <translation>L&apos;état des modules chargés n&apos;est pas disponible&#xa0;; seul l&apos;inventaire sur disque est affiché.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kernel modules could not be enumerated on this system.</source>
        <translation>Les modules du noyau n&apos;ont pas pu être énumérés sur ce système.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Limite de résultats atteinte&#xa0;; les nombres sont des minimums.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · The installed-module list stopped at %1 entries; modules that are not loaded may be missing from it.</source>
        <translation> · La liste des modules installés s&apos;est arrêtée à %1 entrées&#xa0;; des modules non chargés peuvent en être absents.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Module collection worker could not be started.</source>
        <translation>Le processus de collecte des modules n&apos;a pas pu être démarré.</translation>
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
            <numerusform>%n référence</numerusform>
            <numerusform>%n références</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n references · %1</source>
        <translation>
            <numerusform>%n référence · %1</numerusform>
            <numerusform>%n références · %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source version</source>
        <translation>Version source</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Depends on</source>
        <translation>Dépend de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This module is built into the kernel image, so it cannot be unloaded.</source>
        <translation>Ce module est intégré à l&apos;image du noyau&#xa0;; il ne peut donc pas être déchargé.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other modules or kernel subsystems hold references to this module, so the kernel would refuse to unload it.</source>
        <translation>
            <numerusform>%n autre module ou sous-système du noyau détient une référence à ce module&#xa0;; le noyau refuserait donc de le décharger.</numerusform>
            <numerusform>%n autres modules ou sous-systèmes du noyau détiennent des références à ce module&#xa0;; le noyau refuserait donc de le décharger.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be done from here.</source>
        <translation>Le déchargement d&apos;un module du noyau nécessite les droits d&apos;administrateur (modprobe -r)&#xa0;; il ne peut donc pas être effectué d&apos;ici.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Module details</source>
        <translation>Détails du module</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+112"/>
        <source>Show in File Manager</source>
        <translation>Ouvrir l&apos;emplacement</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Copy details</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Unload</source>
        <translation>Décharger</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Action unavailable</source>
        <translation>Action indisponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The module file is no longer on disk.</source>
        <translation>Le fichier du module n&apos;est plus sur le disque.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-15"/>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unloading</source>
        <translation>Déchargement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proprietary</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unsigned</source>
        <translation>Non signé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In-tree</source>
        <translation>Dans l&apos;arbre</translation>
    </message>
</context>
<context>
    <name>InstalledAppsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/appimage_trash_set.cpp" line="+70"/>
        <source>The AppImage and the desktop entries that launch it will be moved to the Trash, so this can be undone until you empty it. Documents and other files you created are left alone.</source>
        <translation>L&apos;AppImage et les entrées de bureau qui la lancent seront déplacées dans la corbeille&#xa0;; l&apos;opération peut donc être annulée tant que vous ne l&apos;avez pas vidée. Les documents et autres fichiers que vous avez créés ne sont pas touchés.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+12"/>
        <source>These could not be removed:</source>
        <translation>Les éléments suivants n&apos;ont pas pu être supprimés&#xa0;:</translation>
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
        <translation>Entrée de bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_app_uninstaller.cpp" line="+254"/>
        <source>The administrator prompt was dismissed.</source>
        <translation>La demande d&apos;authentification administrateur a été fermée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The administrator password was not accepted, or no authentication agent was running to ask for it.</source>
        <translation>Le mot de passe administrateur n&apos;a pas été accepté, ou aucun agent d&apos;authentification n&apos;était actif pour le demander.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 was uninstalled.</source>
        <translation>%1 a été désinstallé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="+156"/>
        <source>%1 could not be uninstalled.</source>
        <translation>%1 n&apos;a pas pu être désinstallé.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_apps_widget.cpp" line="+150"/>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User installed</source>
        <translation>Pour l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System installed</source>
        <translation>Pour le système</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Installed applications</source>
        <translation>Applications installées</translation>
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
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Scope</source>
        <translation>Portée</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Waiting for the installed-application census</source>
        <translation>En attente de l&apos;inventaire des applications installées</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show packages without desktop entries</source>
        <translation>Afficher les paquets sans entrée de bureau</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Application details</source>
        <translation>Détails de l&apos;application</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+166"/>
        <location line="+133"/>
        <source>Uninstall…</source>
        <translation>Désinstaller…</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installation scope</source>
        <translation>Portée de l&apos;installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installed</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+124"/>
        <location line="+11"/>
        <source>Scanning for installed applications…</source>
        <translation>Recherche des applications installées…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Uninstall %n Apps…</source>
        <translation>
            <numerusform>Désinstaller %n application…</numerusform>
            <numerusform>Désinstaller %n applications…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionnée</numerusform>
            <numerusform>%n sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Installed application inventory · showing last complete census</source>
        <translation>Inventaire des applications installées · dernier inventaire complet affiché</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed application inventory</source>
        <translation>Inventaire des applications installées</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="-81"/>
        <source>The package manager will remove it for every user of this computer. Your system may ask for an administrator&apos;s password first. KAVO cannot undo this.</source>
        <translation>Le gestionnaire de paquets la supprimera pour tous les utilisateurs de cet ordinateur. Votre système peut d&apos;abord demander un mot de passe administrateur. KAVO ne peut pas annuler cette opération.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dnf also removes any installed package that depends on it, and the dependencies nothing else needs.</source>
        <translation>dnf supprime aussi tout paquet installé qui en dépend, ainsi que les dépendances dont plus rien n&apos;a besoin.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KAVO could not find %1 on this system.</source>
        <translation>KAVO n&apos;a pas trouvé %1 sur ce système.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO cannot tell which package installed %1, so it has no way to uninstall it.</source>
        <translation>KAVO ne sait pas quel paquet a installé %1&#xa0;; il ne peut donc pas le désinstaller.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Uninstalling %1 needs administrator rights, which KAVO asks for through polkit&apos;s pkexec. This system does not have pkexec.</source>
        <translation>La désinstallation de %1 nécessite les droits d&apos;administrateur, que KAVO demande via pkexec de polkit. Ce système ne dispose pas de pkexec.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Flatpak will remove it for your account. Its data in your home folder is kept. KAVO cannot undo this.</source>
        <translation>Flatpak la supprimera pour votre compte. Ses données dans votre dossier personnel sont conservées. KAVO ne peut pas annuler cette opération.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is an essential package, and removing it could leave the system unable to start. KAVO will not remove it.</source>
        <translation>%1 est un paquet essentiel, et sa suppression pourrait empêcher le système de démarrer. KAVO ne le supprimera pas.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 belongs to the rpm package %2, which KAVO removes only through dnf, and this system does not have dnf.</source>
        <translation>%1 appartient au paquet rpm %2, que KAVO ne supprime que via dnf, et ce système ne dispose pas de dnf.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+7"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… et %n autre.</numerusform>
            <numerusform>… et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These packages will be removed as well:</source>
        <translation>Les paquets suivants seront également supprimés&#xa0;:</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+58"/>
        <location line="+14"/>
        <source>Nothing Was Removed</source>
        <translation>Rien n&apos;a été supprimé</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstaller_seams.cpp" line="+22"/>
        <location line="+16"/>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstall %1?</source>
        <translation>Désinstaller %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Uninstall %n applications?</source>
        <translation>
            <numerusform>Désinstaller %n application&#xa0;?</numerusform>
            <numerusform>Désinstaller %n applications&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>They are removed one after another by the tool that installed each: package removals apply to every user of this computer and may each ask for an administrator&apos;s password, and AppImages go to the Trash. KAVO cannot undo a removal that does not go to the Trash.</source>
        <translation>Elles sont supprimées l&apos;une après l&apos;autre par l&apos;outil qui a installé chacune d&apos;elles&#xa0;: les suppressions de paquets s&apos;appliquent à tous les utilisateurs de cet ordinateur et peuvent chacune demander un mot de passe administrateur, et les AppImages vont à la corbeille. KAVO ne peut pas annuler une suppression qui ne passe pas par la corbeille.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>These cannot be uninstalled and will be skipped:</source>
        <translation>Les éléments suivants ne peuvent pas être désinstallés et seront ignorés&#xa0;:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 applications were uninstalled.</source>
        <translation>%1 applications sur %2 ont été désinstallées.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Was Moved to the Trash</source>
        <translation>%1 a été mis à la corbeille</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 item, %1, moved to the Trash.</source>
        <translation>1 élément, %1, mis à la corbeille.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n items, %1, moved to the Trash.</source>
        <translation>
            <numerusform>%n élément, %1, mis à la corbeille.</numerusform>
            <numerusform>%n éléments, %1, mis à la corbeille.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — n&apos;a pas de skin.json lisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — a été écrit pour une autre version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — n&apos;est pas un thème valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — reprend le nom d&apos;un thème existant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — contient une image trop grande pour être affichée</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+45"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Floating</source>
        <translation>Flottant</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>Masquer la fenêtre flottante</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>Placer la fenêtre flottante sur le bureau, derrière toutes les fenêtres</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>Afficher la fenêtre flottante comme une fenêtre ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>Garder la fenêtre flottante au-dessus de toutes les autres fenêtres</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>En veille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Ne répond pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>Lecture disque</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>Écriture disque</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>Virtuelle</translation>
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
        <translation>Commande</translation>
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
        <translation>Processus en arrière-plan</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>Voyants de disque</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash duration:</source>
        <translation>Durée du clignotement&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  non monté</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  éteint</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>Alim. et fréq.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Enregistreur de vol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>Bancs d&apos;essai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>Espace disque</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>Nouvel enregistrement vidéo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Task Manager KAVO enregistre la page choisie et continue de l&apos;enregistrer pendant que vous travaillez ailleurs dans l&apos;application. Cliquez sur le bouton d&apos;arrêt dans la barre d&apos;état pour arrêter.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1 (non disponible sur cette machine)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Light colour</source>
        <translation>Couleur du voyant</translation>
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
        <translation>%1 (PID %2, utilisateur %3)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   ne répond pas</translation>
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
        <translation>Mémoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>Périphérique bloc</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>Interface réseau</translation>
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
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/window/device_list.cpp" line="+148"/>
        <source>Thermals</source>
        <translation>Températures</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+48"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+136"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+2"/>
        <location line="+2"/>
        <source>Multiple</source>
        <translation>Plusieurs</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>Le certificat du serveur n&apos;est pas approuvé sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>Le certificat du serveur a été émis pour un autre nom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>Le certificat du serveur a expiré ou n&apos;est pas encore valide. Vérifiez la date et l&apos;heure de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>Le certificat du serveur a été révoqué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>Le certificat du serveur n&apos;est pas valide pour sécuriser un serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>Le certificat du serveur n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>La connexion sécurisée au serveur a échoué à un contrôle de sécurité.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>Un proxy, un VPN ou un logiciel de sécurité intercepte peut-être les connexions sécurisées. Demandez à son administrateur d&apos;exclure %1 de l&apos;inspection HTTPS.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>Le serveur a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>Le nom du serveur n&apos;a pas pu être résolu (échec de la recherche DNS).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>La connexion au serveur a échoué ou a été interrompue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>Aucune bibliothèque TLS fonctionnelle n&apos;a été trouvée&#xa0;; aucune connexion sécurisée n&apos;a pu être établie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>Une connexion sécurisée au serveur n&apos;a pas pu être établie (échec de la négociation TLS).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>Le proxy réseau a échoué ou a refusé la requête.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>La réponse du serveur dépasse la taille autorisée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>La requête a échoué.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>Le serveur de mise à jour a renvoyé des informations de version non valides pour cette plateforme.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>Le serveur de mise à jour a renvoyé HTTP %1. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>Le serveur de mise à jour a renvoyé un manifeste de version trop volumineux.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>La requête de mise à jour a expiré. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>Le serveur de mise à jour a renvoyé un manifeste de version vide.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>Le serveur de mise à jour a fourni un lien de téléchargement non valide.</translation>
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
        <translation>Performances</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>Aucun périphérique Linux disponible</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>Afficher combiné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>Afficher séparé</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>Nombre de processeurs indisponible</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n processeur logique</numerusform>
            <numerusform>%n processeurs logiques</numerusform>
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
        <translation>Disque physique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>Carte réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>E: %1  R: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>Accès à l&apos;alimentation restreint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>Alimentation indisponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>Machine entière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>Température indisponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>Périphérique %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+83"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>Fréquence actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>Consommation</translation>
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
        <translation>Température</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>Fréquence max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>Fréquence mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>Fréquence mémoire max.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>Limite de puissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>Mémoire GPU dédiée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>Mémoire GPU partagée</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+276"/>
        <source>Video encode</source>
        <translation>Encodage vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+2"/>
        <source>Video decode</source>
        <translation>Décodage vidéo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>API graphique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>Version du pilote</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>Emplacement physique</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-85"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-26"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Link speed</source>
        <translation>Vitesse de liaison</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>Historique d&apos;utilisation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>Historique de l&apos;utilisation globale du CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>Historique de l&apos;utilisation de la mémoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>Historique du temps d&apos;activité du disque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>Historique du débit réseau total</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>Historique de l&apos;utilisation du GPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-2"/>
        <source>Power consumption</source>
        <translation>Consommation électrique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>Historique de la température du CPU et du point chaud du SoC</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-103"/>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Instantaneous CPU utilization</source>
        <translation>Utilisation instantanée du CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>Utilisation instantanée de la mémoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>Activité instantanée du disque</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>Activité réseau instantanée par rapport au pic récent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>Utilisation du GPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>Puissance système instantanée par rapport au pic récent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>Température du CPU et du point chaud du SoC</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>Changer le graphique en</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>Utilisation globale</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>Processeurs logiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>Afficher les temps noyau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>Moteurs individuels</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/about_dialog.cpp" line="+41"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy version and build information</source>
        <translation>Copier les informations de version et de compilation</translation>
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
        <translation>Indisponible</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>Sain</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>Total lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>Total écrit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>Formaté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Disque système</translation>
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
        <translation>Taille de bloc logique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>Ordonnanceur d&apos;E/S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>Temps de réponse moyen</translation>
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
        <translation>Source SMART</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>Température du disque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>Pourcentage d&apos;usure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>Total reçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>Total envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Toutes les interfaces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>Puissance du signal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>Adresse matérielle</translation>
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
        <translation>État opérationnel</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>Source restreinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>Accès requis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>Solution à moindre privilège</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+41"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-23"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="-35"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-1"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+3"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>Processus</translation>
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
        <translation>Temps de fonctionnement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>Vitesse de base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>Sockets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>Cœurs physiques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>Virtualisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>Machine virtuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Pilote de fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor</source>
        <translation>Gouverneur</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+97"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+4"/>
        <source>Cached</source>
        <translation>En cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>Swap utilisé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>Compressée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slots used</source>
        <translation>Emplacements utilisés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>Tampons</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="+7"/>
        <source>Shared</source>
        <translation>Partagée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>PSI mémoire some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>Puissance</translation>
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
        <translation>Source d&apos;alimentation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>Nombre de cycles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>État thermique</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-27"/>
        <source>All CPUs Combined</source>
        <translation>Tous les CPU combinés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efficiency vs Performance</source>
        <translation>Efficacité / performance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPUs Expanded</source>
        <translation>CPU détaillés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Engines</source>
        <translation>Moteurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+12"/>
        <source>% Utilization</source>
        <translation>% d&apos;utilisation</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>% Utilization by processor class</source>
        <translation>% d&apos;utilisation par classe de processeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by logical processor</source>
        <translation>% d&apos;utilisation par processeur logique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Pression mémoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>% Active time</source>
        <translation>% du temps d&apos;activité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Débit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% Utilization by engine</source>
        <translation>% d&apos;utilisation par moteur</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 processor utilization history graphs</source>
        <translation>Graphiques d&apos;historique d&apos;utilisation de %1 processeurs</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>Choisir le regroupement de l&apos;utilisation du CPU</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>Choisir le regroupement de l&apos;utilisation du GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>Mode du graphique GPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>Périphériques de performances</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>Sélectionner un périphérique Linux</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>Historique de l&apos;utilisation des moteurs GPU</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>Mémoire GPU utilisée</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>Historique de l&apos;utilisation de la mémoire GPU</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>Taux de transfert du disque</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>Historique du débit de lecture et d&apos;écriture du disque</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Write</source>
        <translation>Écriture</translation>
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
        <translation>Cœurs de performance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>Cœurs d&apos;efficacité</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>Échec de la définition de l&apos;affinité&#xa0;: le processus s&apos;est terminé</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>Affinité définie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>Affinité appliquée à %1 threads sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>Échec de la définition de l&apos;affinité&#xa0;: accès refusé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>Échec de la définition de l&apos;affinité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>Au moins un processeur doit rester sélectionné</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+51"/>
        <source>Force terminate process</source>
        <translation>Forcer l&apos;arrêt du processus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Forcer l&apos;arrêt de %1&#xa0;? Il n&apos;a pas la possibilité de terminer proprement&#xa0;; les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>Forcer l&apos;arrêt du processus sélectionné&#xa0;? Il n&apos;a pas la possibilité de terminer proprement&#xa0;; les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>Terminer le processus</translation>
    </message>
    <message numerus="yes">
        <location line="-14"/>
        <source>Force terminate the %n selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>
            <numerusform>Forcer l&apos;arrêt de %n processus sélectionné&#xa0;? Il n&apos;a pas la possibilité de terminer proprement&#xa0;; les données non enregistrées seront perdues.</numerusform>
            <numerusform>Forcer l&apos;arrêt des %n processus sélectionnés&#xa0;? Ils n&apos;ont pas la possibilité de terminer proprement&#xa0;; les données non enregistrées seront perdues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Terminate the %n selected processes? Unsaved data may be lost.</source>
        <translation>
            <numerusform>Terminer %n processus sélectionné&#xa0;? Des données non enregistrées peuvent être perdues.</numerusform>
            <numerusform>Terminer les %n processus sélectionnés&#xa0;? Des données non enregistrées peuvent être perdues.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>Terminer %1&#xa0;? Des données non enregistrées peuvent être perdues.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>Terminer le processus sélectionné&#xa0;? Des données non enregistrées peuvent être perdues.</translation>
    </message>
    <message>
        <location line="+251"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>Forcer l&apos;arrêt</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+155"/>
        <source>Terminate</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>Définir la priorité</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>Inspecter</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>Rechercher en ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>Copier le nom du processus</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>Action indisponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>Le chemin de l&apos;exécutable n&apos;est pas disponible pour cet élément.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+160"/>
        <source>Go to details</source>
        <translation>Aller aux détails</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="+98"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>Ce processus s&apos;est terminé ou son identifiant a été réutilisé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>KAVO ne s&apos;affiche pas dans Processus tant que «&#xa0;Afficher KAVO dans le rapport&#xa0;» est désactivé. L&apos;activer&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>Processus n&apos;affiche pas les threads du noyau tant que «&#xa0;Masquer les threads du noyau&#xa0;» est activé. Le désactiver&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>Forcer l&apos;arrêt de l&apos;arborescence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>Terminer l&apos;arborescence</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1&#xa0;: aucun élément pouvant être terminé n&apos;est sélectionné</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>This terminates the selected process and its %n descendants. Continue?</source>
        <translation>
            <numerusform>Cette action termine le processus sélectionné et %n descendant. Continuer&#xa0;?</numerusform>
            <numerusform>Cette action termine le processus sélectionné et ses %n descendants. Continuer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>This force quits the selected process and its %n descendants.</source>
        <translation>
            <numerusform>Cette action force l&apos;arrêt du processus sélectionné et de %n descendant.</numerusform>
            <numerusform>Cette action force l&apos;arrêt du processus sélectionné et de ses %n descendants.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>Ceci termine les %1 processus sélectionnés et leurs descendants&#xa0;: %2 processus au total. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>Ceci force l&apos;arrêt des %1 processus sélectionnés et de leurs descendants&#xa0;: %2 processus au total.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>Ils seront arrêtés immédiatement, sans pouvoir terminer proprement. Les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>Arborescence des processus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>Lisser les mesures CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>Afficher les processus terminés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>Actions sur les services indisponibles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>Action sur le service déjà en cours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>La file d&apos;actions sur les services est occupée</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+284"/>
        <source>%1 succeeded</source>
        <translation>%1 a réussi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-2"/>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>Le démarrage et l&apos;arrêt des services nécessitent systemd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>Copier le nom du service</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>Démarrer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>Arrêter «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>Redémarrer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+12"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-143"/>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+144"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+21"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+39"/>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Temps CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kernel time</source>
        <translation>Temps noyau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User time</source>
        <translation>Temps utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak memory</source>
        <translation>Mémoire maximale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual</source>
        <translation>Virtuelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File descriptors</source>
        <translation>Descripteurs de fichiers</translation>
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
        <translation>Chemin de l&apos;image</translation>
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
        <translation>Services ne peut pas lire le gestionnaire de services de ce système. Il prend en charge systemd, SysVinit, OpenRC et runit.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+83"/>
        <source>Start / Stop</source>
        <translation>Démarrer / Arrêter</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+4"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+12"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+8"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — Démarrage…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — Arrêt…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+6"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-2"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+130"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+1"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unit file</source>
        <translation>Fichier d&apos;unité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="-35"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System default</source>
        <translation>Valeur par défaut du système</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>Police d&apos;affichage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>Taille du texte</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>Animations haute fréquence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>Anime en douceur les graphiques et les aiguilles des jauges entre les mises à jour des données. Désactiver pour ne redessiner qu&apos;à l&apos;arrivée de nouvelles données et réduire l&apos;utilisation du CPU.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>Mettre en évidence les mises à jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>Une ligne de processus s&apos;illumine un instant lorsque son rang ou ses valeurs changent, puis s&apos;estompe. Désactiver pour garder les listes de processus immobiles&#xa0;; les valeurs sont toujours mises à jour aussi souvent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>Paramètres dans une boîte de dialogue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>Ouvre les paramètres dans un panneau flottant au lieu de cette page, afin que le reste de l&apos;application reste utilisable à côté. Chaque paramètre s&apos;applique dès sa modification&#xa0;; le panneau n&apos;a donc rien à enregistrer — fermez-le quand vous avez terminé.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>Octets par seconde (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>Bits par seconde (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>Débit réseau</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>Ouvrir le dossier des thèmes</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>Opacité de la fenêtre flottante</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>Opacité totale au survol de la fenêtre flottante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>Fenêtre flottante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>Thème de la fenêtre flottante</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>Certains thèmes n&apos;ont pas pu être chargés&#xa0;:
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>Utilisateurs</translation>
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
        <translation>Rapide — 4/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>Élevée — 2/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>Normale — 1/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>Lente — 0,5/s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>Graphiques à code couleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>Lignes pointillées sur le graphique de résumé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>Courbes de graphique lissées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>Compresser l&apos;historique ancien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>Multiplicateur d&apos;historique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>Le temps plus ancien est compressé progressivement. À 15×, quatre zones de largeur égale contiennent 1×, 2×, 4× et 8× d&apos;historique&#xa0;; le quart en direct suit la grille à 1:1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>Pixels par mise à jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>Chaque mise à jour des données fait avancer le graphique de ce nombre de pixels&#xa0;; le mouvement est affiché par pas de pixels entiers entre les mises à jour.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>Vitesse d&apos;actualisation en temps réel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>Page de démarrage par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>Afficher KAVO dans le rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>Masquer les threads du noyau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>Exclut les threads propres au noyau, comme kworker, des listes Résumé et Processus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>Statistiques CPU par cœur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>Afficher l&apos;utilisation du CPU en unités de cœur logique&#xa0;: un cœur entièrement occupé vaut 100&#xa0;%, cinq cœurs 500&#xa0;%.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>Rechercher les mises à jour au démarrage</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>Garde la fenêtre au-dessus des autres fenêtres. Certains bureaux Linux réservent cette décision à leur propre gestionnaire de fenêtres et ignoreront la demande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>Icônes de télémétrie en direct</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+164"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+65"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>Éléments de la zone de notification</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>Chaque indicateur choisi dispose de sa propre icône dans la zone de notification et continue d&apos;être mis à jour lorsque la fenêtre est masquée. Cliquez avec le bouton droit sur une icône pour modifier la sélection.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>Fermer la fenêtre la masque dans cette zone&#xa0;; choisissez Fermer dans le menu d&apos;une icône pour quitter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>Aucune zone de notification n&apos;est disponible actuellement.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>Ce bureau ne propose pas de session du portail GlobalShortcuts&#xa0;; le raccourci ne peut donc pas être associé d&apos;ici. Associez plutôt l&apos;action Summon de l&apos;application à une touche dans les paramètres clavier du bureau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>Demande au bureau si le raccourci est associé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Ctrl+Shift+Esc n&apos;appelle pas la fenêtre. L&apos;activer demande au bureau d&apos;associer ce raccourci&#xa0;; certains bureaux ouvrent leurs propres paramètres de raccourcis pour le demander, et le bureau conserve ensuite l&apos;association.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>En attente de la réponse du bureau. S&apos;il a ouvert ses propres paramètres de raccourcis, approuvez-y le raccourci.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>%1 appelle la fenêtre depuis n&apos;importe où tant que Task Manager KAVO est en cours d&apos;exécution. Le bureau conserve l&apos;association et la rétablit à chaque lancement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>Le raccourci du bureau appelle la fenêtre depuis n&apos;importe où tant que Task Manager KAVO est en cours d&apos;exécution. Le bureau conserve l&apos;association et la rétablit à chaque lancement.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>L&apos;approbation du bureau a été annulée&#xa0;; aucun raccourci n&apos;a été associé. Réactivez le raccourci pour refaire la demande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>Le bureau n&apos;a pas associé le raccourci. Une autre application utilise peut-être déjà Ctrl+Shift+Esc&#xa0;; choisissez un autre déclencheur dans les paramètres clavier du bureau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>Le bureau n&apos;a pas répondu. Si ses paramètres de raccourcis sont encore ouverts, terminez-y l&apos;opération&#xa0;: une approbation prend effet d&apos;elle-même.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>Ouvrir avec Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>Raccourci global</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>Gestion des fenêtres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>Impossible de modifier l&apos;état d&apos;activation de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>Copier la ligne de commande</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="-2"/>
        <source>Enable / Disable</source>
        <translation>Activer / Désactiver</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-15"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>Température GPU</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>Demande de charge %1 · Blocages mémoire %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>R %1 · E %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>Échelle %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>L %1 · É %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART&#xa0;: erreurs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART&#xa0;: sain</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>Puissance GPU&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>Expliquer la pression système</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>Afficher %1 sur la page Performances</translation>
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
        <translation>Pression système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>Pression système %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>Prêt&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>En attente des rapports de tous les capteurs...</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>Plein&#xa0;: utilisation&#xa0;; tirets&#xa0;: température&#xa0;; pointillés&#xa0;: CPU noyau.</translation>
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
        <translation>Fréq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>Fréquence du CPU</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>Utilisation du CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>Historique de l&apos;utilisation et de la température du CPU</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %n CPU Processes</source>
        <translation>
            <numerusform>%n premier processus CPU</numerusform>
            <numerusform>%n premiers processus CPU</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>Afficher la page Processus</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>Utilisation de la mémoire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>Mémoire physique utilisée</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>Utilisation de la mémoire</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>Échelle fixe à pleine capacité</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>Aperçu du CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>Historique du CPU</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>%1 %2</source>
        <translation>%1&#xa0;%2</translation>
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
        <translation>CRITIQUE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGH</source>
        <translation>ÉLEVÉE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELEVATED</source>
        <translation>ACCRUE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</source>
        <translation>Chaque signal est placé sur l&apos;échelle de gravité commune aux vignettes de pression de toutes les plateformes&#xa0;: FAIBLE sous le premier seuil, puis ACCRUE à partir de %1, ÉLEVÉE à partir de %2 et CRITIQUE à partir de %3 sur l&apos;indicateur. Le score le plus élevé détermine la vignette.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>Demande de charge&#xa0;: %1 (%2)
Charge moyenne Linux sur une minute (tâches exécutables ou en attente non interruptible) ÷ %3 processeurs logiques × 100. ACCRUE à partir de %4, ÉLEVÉE à partir de %5, CRITIQUE à partir de %6.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>Blocages mémoire&#xa0;: %1 (%2)
PSI Linux «&#xa0;some&#xa0;» avg10&#xa0;: pourcentage des 10 dernières secondes pendant lesquelles au moins une tâche était bloquée en attente de mémoire. ACCRUE à partir de %3, ÉLEVÉE à partir de %4, CRITIQUE à partir de %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Primary driver: %1</source>
        <translation>Facteur principal&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory stalls</source>
        <translation>Blocages mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>Demande de charge</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>Principaux consommateurs de mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>Principaux consommateurs de CPU</translation>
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
        <translation>Ce sont les consommateurs actuels. La charge moyenne inclut les tâches exécutables et celles en attente non interruptible, et la charge moyenne comme la PSI décrivent des fenêtres de temps&#xa0;; aucune ne peut être attribuée exactement à cet instant.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>L&apos;utilisation du GPU n&apos;est mesurée que pour vos propres processus. Les processus des autres utilisateurs et du système affichent un tiret.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>Mémoire moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>CPU moyen</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Top %n Mem Processes</source>
        <translation>
            <numerusform>%n premier processus mémoire</numerusform>
            <numerusform>%n premiers processus mémoire</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>Catégories d&apos;informations système</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>Copier la section</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>Exporter la catégorie…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>Exporter toutes les informations système…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>Exporter les informations système</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+26"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>Envoyer un message</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>Gérer les comptes d&apos;utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>Copier le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-13"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>Impossible de verrouiller la session.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>Ceci ferme votre propre session et Task Manager KAVO avec elle. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>Ceci ferme la session et tout ce qui s&apos;y exécute. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>Impossible de fermer la session.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>Envoyer un message à %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>Le message apparaîtra sous forme de notification du bureau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>Impossible d&apos;envoyer le message.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>Le changement d&apos;utilisateur n&apos;est pas disponible sur ce bureau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>Impossible de passer à l&apos;écran de connexion.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>Impossible d&apos;ouvrir les paramètres des comptes d&apos;utilisateurs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>Aucun panneau de paramètres des comptes d&apos;utilisateurs n&apos;est installé.</translation>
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
        <translation>Chargement…</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter environment</source>
        <translation>Filtrer l&apos;environnement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open ports, sockets, and files</source>
        <translation>Ports, sockets et fichiers ouverts</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>Espace SSD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>Indicateur CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>Cœurs CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>Historique GPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>Mémoire utilisée</translation>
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
        <translation>Paramètres…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>Vue des &amp;processus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>Filtrer le tableau actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>Filtrer par nom, utilisateur ou PID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>Exécuter une &amp;nouvelle tâche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>Actualise&amp;r</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>Boîtier CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>Exécuter une &amp;nouvelle tâche…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>Nouvel enregistrement &amp;vidéo…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>Exécuter en tant qu&apos;&amp;administrateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>Agrandir le texte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>Réduire le texte</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+193"/>
        <location line="+189"/>
        <source>Displa&amp;y Color</source>
        <translation>&amp;Couleur d&apos;affichage</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+1"/>
        <source>&amp;Popout</source>
        <translation>Fenêtre &amp;flottante</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="-282"/>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>Paramè&amp;tres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>Combiner les &amp;disques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>Combiner les &amp;réseaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>Combiner les &amp;GPU</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>Paramètres des &amp;voyants de disque…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>Masquer la barre &amp;latérale</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>Masquer la &amp;barre d&apos;état</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>Plein &amp;écran</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>Afficher la barre &amp;latérale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>Afficher la &amp;barre d&apos;état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>Quitter le plein &amp;écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>&amp;Performances</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>&amp;Bancs d&apos;essai</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>&amp;Espace disque</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>Rechercher des &amp;mises à jour…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>&amp;Donner votre avis…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>Engagement de &amp;confidentialité…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>À &amp;propos de Task Manager KAVO…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>Ouvrir dans un navigateur</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>Cette session n&apos;a pas de navigateur pour ouvrir un lien. L&apos;adresse a été copiée dans le presse-papiers&#xa0;:

%1</translation>
    </message>
    <message>
        <source>This session has no file manager to open a folder with. The path has been copied to the clipboard:

%1</source>
        <translation>Cette session n&apos;a pas de gestionnaire de fichiers pour ouvrir un dossier. Le chemin a été copié dans le presse-papiers&#xa0;:

%1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>&amp;Start Scan</source>
        <translation>&amp;Démarrer l&apos;analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;ume Scan</source>
        <translation>&amp;Reprendre l&apos;analyse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>&amp;Suspendre l&apos;analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>&amp;Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>Vous utilisez la version actuelle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>KAVO %1 est disponible.

Ouvrir la page de téléchargement de KAVO&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>L&apos;adresse de la page de téléchargement n&apos;est pas une adresse web https&#xa0;; elle n&apos;a donc pas été ouverte&#xa0;:

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO n&apos;a pas pu rechercher de mises à jour.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>Arrêter l&apos;enregistrement vidéo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>Finalisation de l&apos;enregistrement…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>Démarrage de l&apos;enregistrement…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>Le dossier d&apos;enregistrement n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 a été enregistré dans %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>Ouvrir l&apos;emplacement</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>L&apos;économiseur d&apos;écran nécessite OpenGL 3.3, que le pilote graphique n&apos;a pas pu fournir pour cet affichage.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>L&apos;économiseur d&apos;écran n&apos;a pas pu être démarré. Recompilez ou réinstallez KAVO.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>L&apos;économiseur d&apos;écran s&apos;est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>Économiseur d&apos;écran KAVO</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>Pages du gestionnaire des tâches</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>Filtrer les applications au démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>Filtrer les utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>Filtrer les services</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>Filtrer par nom de processus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>Filtrer les applications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>Filtrer les pilotes</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="-60"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-39"/>
        <source>Process actions unavailable</source>
        <translation>Actions sur les processus indisponibles</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+5"/>
        <source>Process action queue is busy</source>
        <translation>La file d&apos;actions sur les processus est occupée</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+47"/>
        <source>Create process sample</source>
        <translation>Créer un échantillon du processus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file was written to:
%1</source>
        <translation>Le fichier a été écrit dans&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample report could not be written to %1.</source>
        <translation>Le rapport d&apos;échantillonnage n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>Exécuter en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>Impossible de démarrer une instance avec élévation de privilèges. L&apos;exécution du client en tant qu&apos;administrateur nécessite pkexec de polkit.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>Impossible de démarrer une instance avec élévation de privilèges. polkit ne l&apos;a pas autorisée&#xa0;: il n&apos;y a peut-être pas d&apos;agent d&apos;authentification dans cette session.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>Enregistrement des paramètres indisponible</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings could not be loaded: unknown settings error</source>
        <translation>Les paramètres n&apos;ont pas pu être chargés&#xa0;: erreur de paramètres inconnue</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Settings could not be loaded: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être chargés&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+74"/>
        <source>Open Provider Diagnostics</source>
        <translation>Ouvrir les diagnostics des fournisseurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>Diagnostics des fournisseurs</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>En attente des fournisseurs Linux</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n fournisseur indisponible</numerusform>
            <numerusform>%n fournisseurs indisponibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n fournisseur dégradé</numerusform>
            <numerusform>%n fournisseurs dégradés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>Fournisseurs natifs opérationnels</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>Ouvrir les diagnostics des fournisseurs&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 • %n processes</source>
        <translation>
            <numerusform>%1 • %n processus</numerusform>
            <numerusform>%1 • %n processus</numerusform>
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
        <translation> • Génération %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="-2"/>
        <source>Power &amp; Freq</source>
        <translation>Alim. et fréq.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Enregistreur de vol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>Applications installées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>Espace disque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benchmarks</source>
        <translation>Bancs d&apos;essai</translation>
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
        <translation>Le client Linux n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>[Administrator]</source>
        <translation>[Administrateur]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Fournisseur Linux indisponible</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Échec du fournisseur Linux&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.cpp" line="+38"/>
        <source>%1 — Native Qt6 AppImage</source>
        <translation>%1 — AppImage Qt6 native</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Native Qt6 .deb package</source>
        <translation>%1 — paquet .deb Qt6 natif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — Native Qt6</source>
        <translation>%1 — Qt6 natif</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.h" line="+22"/>
        <source>Task Manager KAVO is free software, provided as is, without warranty of any kind.</source>
        <translation>Task Manager KAVO est un logiciel libre, fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-127"/>
        <source>Sleeping</source>
        <translation>En veille</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspended</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>Ne répond pas</translation>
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
        <translation>Nom complet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="-80"/>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Fichiers</translation>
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
        <translation>Tubes</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>… %1 more bytes</source>
        <translation>… %1 octets de plus</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The process exited before its details could be read.</source>
        <translation>Le processus s&apos;est terminé avant que ses détails puissent être lus.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-3"/>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Private memory</source>
        <translation>Mémoire privée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page faults</source>
        <translation>Défauts de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk read</source>
        <translation>Lecture disque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk write</source>
        <translation>Écriture disque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read operations</source>
        <translation>Opérations de lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write operations</source>
        <translation>Opérations d&apos;écriture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base priority</source>
        <translation>Priorité de base</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-4"/>
        <source>Colour strength: %1 of 11</source>
        <translation>Intensité des couleurs&#xa0;: %1 sur 11</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use system setting</source>
        <translation>Paramètre du système</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App theme</source>
        <translation>Thème de l&apos;application</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VFD Text</source>
        <translation>Texte VFD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour strength</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Visual Bloom</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale the phosphor glow on meters and graph lines</source>
        <translation>Régler la lueur phosphorescente des indicateurs et des courbes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High contrast is on</source>
        <translation>Le contraste élevé est activé</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="-113"/>
        <location line="+5"/>
        <source>Run new task</source>
        <translation>Exécuter une nouvelle tâche</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the name of a program, and it will be run:</source>
        <translation>Saisissez le nom d&apos;un programme à exécuter&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not run &quot;%1&quot;.</source>
        <translation>Impossible d&apos;exécuter «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Processus principaux</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Informations système</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>Progression du banc d&apos;essai</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>Taille du dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>Billes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>Tous les disques</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>Obsolète</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (obsolète)</translation>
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
        <translation>Disque</translation>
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
        <translation>Score KAVO</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>Banc d&apos;essai CPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>Banc d&apos;essai GPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>Banc d&apos;essai disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>Banc d&apos;essai Internet</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+118"/>
        <source>% Utilization by core</source>
        <translation>% d&apos;utilisation par cœur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>% d&apos;utilisation par moteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>Cœurs de performance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>Cœurs CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Efficiency cores</source>
        <translation>Cœurs d&apos;efficacité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>Cœurs GPU</translation>
    </message>
    <message numerus="yes">
        <location line="-5"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%n cores</source>
        <translation>
            <numerusform>%n cœur</numerusform>
            <numerusform>%n cœurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+7"/>
        <source>%n engines</source>
        <translation>
            <numerusform>%n moteur</numerusform>
            <numerusform>%n moteurs</numerusform>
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
        <translation>%1 au total</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>Températures</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n sensors</source>
        <translation>
            <numerusform>%n capteur</numerusform>
            <numerusform>%n capteurs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>Température par capteur</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>Historique %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+16"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, moyenne %2, pic %3</translation>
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
        <translation>RELECTURE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>ENREGISTREMENT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>NON SAUVEGARDÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>Réessayer la sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>EN DIRECT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n samples</source>
        <translation>
            <numerusform>%n échantillon</numerusform>
            <numerusform>%n échantillons</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>Limite de capture sûre atteinte&#xa0;; arrêtez pour sauvegarder les échantillons collectés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>Sauvegardé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>En attente de télémétrie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>Cette machine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>%1 cœurs de performance • %2 cœurs d&apos;efficacité • %3 moteurs GPU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>%1 cœurs CPU • %2 moteurs GPU</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>Enregistré le %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>Fermez la relecture avant de démarrer un enregistrement.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>En attente du premier échantillon de télémétrie.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>Choisir une trace de l&apos;enregistreur de vol à relire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>Enregistreur de vol KAVO (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>Le dossier d&apos;enregistrement n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>Tensions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>Températures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>Puissances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>Niveaux (Energy Perf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>Fréquences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Débit</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>Aperçu du CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="-279"/>
        <source>Linux process details…</source>
        <translation>Détails du processus Linux…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+28"/>
        <source>Terminate (SIGTERM)</source>
        <translation>Terminer (SIGTERM)</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Terminate selected (SIGTERM)</source>
        <translation>Terminer la sélection (SIGTERM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate (SIGKILL)</source>
        <translation>Forcer l&apos;arrêt (SIGKILL)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force terminate selected (SIGKILL)</source>
        <translation>Forcer l&apos;arrêt de la sélection (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End process tree</source>
        <translation>Terminer l&apos;arborescence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End selected process trees</source>
        <translation>Terminer les arborescences sélectionnées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force quit process tree</source>
        <translation>Forcer l&apos;arrêt de l&apos;arborescence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force quit selected process trees</source>
        <translation>Forcer l&apos;arrêt des arborescences sélectionnées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend (SIGSTOP)</source>
        <translation>Suspendre (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suspend selected (SIGSTOP)</source>
        <translation>Suspendre la sélection (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume (SIGCONT)</source>
        <translation>Reprendre (SIGCONT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resume selected (SIGCONT)</source>
        <translation>Reprendre la sélection (SIGCONT)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send signal</source>
        <translation>Envoyer un signal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interrupt (SIGINT)</source>
        <translation>Interrompre (SIGINT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hang up (SIGHUP)</source>
        <translation>Raccrocher (SIGHUP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop (SIGSTOP)</source>
        <translation>Arrêter (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue (SIGCONT)</source>
        <translation>Continuer (SIGCONT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kill (SIGKILL)</source>
        <translation>Tuer (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nice priority</source>
        <translation>Priorité nice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal (0)</source>
        <translation>Normale (0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low priority (10)</source>
        <translation>Priorité basse (10)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest priority (19)</source>
        <translation>Priorité la plus basse (19)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location line="+5"/>
        <source>Set affinity</source>
        <translation>Définir l&apos;affinité</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unavailable on systems with more than %1 processors</source>
        <translation>Indisponible sur les systèmes de plus de %1 processeurs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Threads differ; showing their combined affinity</source>
        <translation>Les threads diffèrent&#xa0;; affinité combinée affichée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All processors</source>
        <translation>Tous les processeurs</translation>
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
        <translation>Créer un échantillon du processus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search online</source>
        <translation>Rechercher en ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy process name</source>
        <translation>Copier le nom du processus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process tree</source>
        <translation>Arborescence des processus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Smooth CPU readings</source>
        <translation>Lisser les mesures CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show exited processes</source>
        <translation>Afficher les processus terminés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop following</source>
        <translation>Ne plus suivre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow process</source>
        <translation>Suivre le processus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resource values</source>
        <translation>Valeurs des ressources</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percents</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Task Manager KAVO enregistre. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>Un enregistrement est déjà en cours.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>L&apos;enregistrement n&apos;a jamais démarré.</translation>
    </message>
    <message>
        <source>Benchmark tests</source>
        <translation>Bancs d&apos;essai</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> jauge de banc d&apos;essai</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+55"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>Effacer l&apos;historique…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>Les exécutions de bancs d&apos;essai apparaîtront ici une fois terminées.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>Date,%1 (%2),%3 (%4),Remarques</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>Effacer l&apos;historique des bancs d&apos;essai&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>Ceci supprime toutes les exécutions et remarques enregistrées. Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>L&apos;historique des bancs d&apos;essai n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>Le fichier d&apos;historique précédent est toujours intact. Vérifiez l&apos;espace disque libre et les autorisations, puis choisissez Réessayer.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>Score KAVO %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>CPU:</source>
        <translation>CPU&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU:</source>
        <translation>GPU&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk:</source>
        <translation>Disque&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>Mono</translation>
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
        <translation>Calcul</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+328"/>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+37"/>
        <source>Run All Benchmarks</source>
        <translation>Exécuter tous les bancs d&apos;essai</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>Le score KAVO a pour référence 100 sur %1&#xa0;; le CPU, le GPU et le disque sont tous relatifs à cette machine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>Les comparaisons de scores ne sont valables que pour une même version et une même plateforme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>Vous utilisez %1&#xa0;%2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-21"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-29"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-181"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+34"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running all benchmarks…</source>
        <translation>Exécution de tous les bancs d&apos;essai…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Complete</source>
        <translation>Terminé</translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>Monocœur</translation>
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
        <translation>Multicœur</translation>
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
        <translation>Test d&apos;un cœur CPU…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>Échec du test CPU&#xa0;: le processus de travail n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>Échec du test CPU&#xa0;: erreur de ressources du processus de travail</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>Test de tous les cœurs CPU…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>Test terminé</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-283"/>
        <source>could not determine free space</source>
        <translation>impossible de déterminer l&apos;espace libre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough free space in the selected folder</source>
        <translation>espace libre insuffisant dans le dossier sélectionné</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+43"/>
        <source>Writing test file…</source>
        <translation>Écriture du fichier de test…</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>the benchmark file could not be created (%1)</source>
        <translation>le fichier du banc d&apos;essai n&apos;a pas pu être créé (%1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+13"/>
        <source>writing the benchmark file failed</source>
        <translation>l&apos;écriture du fichier du banc d&apos;essai a échoué</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>flushing the benchmark file failed</source>
        <translation>le vidage du fichier du banc d&apos;essai a échoué</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+45"/>
        <source>Reading test file…</source>
        <translation>Lecture du fichier de test…</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>the benchmark file could not be reopened for reading</source>
        <translation>le fichier du banc d&apos;essai n&apos;a pas pu être rouvert en lecture</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+18"/>
        <source>reading the benchmark file failed</source>
        <translation>la lecture du fichier du banc d&apos;essai a échoué</translation>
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
        <translation>Dossier de test&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>Choisir le dossier du banc d&apos;essai</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>Vérification de l&apos;espace libre…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>Échec du test disque&#xa0;: le processus de travail n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>Échec du test disque&#xa0;: %1</translation>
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
        <translation>Échec du test GPU&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>Impossible de créer une surface OpenGL hors écran.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+163"/>
        <source>Testing GPU compute…</source>
        <translation>Test du calcul GPU…</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>Échec du test GPU&#xa0;: le processus de travail n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OpenGL 4.3 is unavailable on this system.</source>
        <translation>OpenGL 4.3 n&apos;est pas disponible sur ce système.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The offscreen OpenGL context could not be made current.</source>
        <translation>Le contexte OpenGL hors écran n&apos;a pas pu être activé.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The OpenGL benchmark shaders could not be compiled.</source>
        <translation>Les shaders du banc d&apos;essai OpenGL n&apos;ont pas pu être compilés.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The offscreen OpenGL target is incomplete.</source>
        <translation>La cible OpenGL hors écran est incomplète.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Testing GPU graphics…</source>
        <translation>Test du graphisme GPU…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>Ce test a mesuré %1, un moteur de rendu logiciel exécuté sur le CPU et non sur un GPU.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>Test terminé. %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-197"/>
        <source>Download</source>
        <translation>Téléchargement</translation>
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
        <translation>Envoi</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>not enough memory for the upload payload</source>
        <translation>mémoire insuffisante pour les données d&apos;envoi</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>Test du débit d&apos;envoi…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>Test du débit de téléchargement…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>Le test de téléchargement n&apos;a reçu aucune donnée exploitable.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>Le test d&apos;envoi n&apos;a envoyé aucune donnée exploitable.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>Échec du test Internet&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>Voyants d&apos;activité des disques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>Utilisez Gauche et Droite pour choisir un disque, puis Entrée pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+153"/>
        <source>Couldn&apos;t locate the scan history folder.</source>
        <translation>Impossible de trouver le dossier de l&apos;historique des analyses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because the scan id is malformed.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique des analyses&#xa0;: l&apos;identifiant de l&apos;analyse est mal formé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because its folder contains too many entries to manage safely.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique des analyses&#xa0;: son dossier contient trop d&apos;entrées pour être géré en toute sécurité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history because the retained result exceeds the 16 MiB safety limit.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique des analyses&#xa0;: le résultat conservé dépasse la limite de sécurité de 16 Mio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history: the snapshot file could not be written.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique des analyses&#xa0;: le fichier d&apos;instantané n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>Impossible de lire le dossier de l&apos;historique des analyses, ou il contient trop d&apos;entrées pour être géré en toute sécurité.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n analyse enregistrée n&apos;a pas pu être lue et n&apos;est pas listée.</numerusform>
            <numerusform>%n analyses enregistrées n&apos;ont pas pu être lues et ne sont pas listées.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>Carte d&apos;utilisation du disque</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-89"/>
        <source>Finished scans are saved here.</source>
        <translation>Les analyses terminées sont enregistrées ici.</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+142"/>
        <source>Disk Space</source>
        <translation>Espace disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>Effacer l&apos;historique des analyses&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n analyse enregistrée sera supprimée. Cette action est irréversible.</numerusform>
            <numerusform>%n analyses enregistrées seront supprimées. Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-184"/>
        <source>Waiting for telemetry</source>
        <translation>En attente de télémétrie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>EN DIRECT</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>Relire…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>Fermer la relecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>Position de relecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>Faites glisser pour parcourir l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Performance cores</source>
        <translation>Cœurs de performance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Cœurs d&apos;efficacité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU cores</source>
        <translation>Cœurs GPU</translation>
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
        <translation>Températures</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>Trace de l&apos;enregistreur de vol non sauvegardée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>La trace de l&apos;enregistreur de vol n&apos;a pas pu être sauvegardée. Fermer et abandonner la trace capturée&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>Capteurs d&apos;alimentation et de fréquence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation>Activité des cœurs CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_process_section.cpp" line="+69"/>
        <source>TOP 0 PROCESSES</source>
        <translation>0 PROCESSUS PRINCIPAUX</translation>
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
        <translation>Ouvrir Processus</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>TOP %1 PROCESS</source>
        <translation>%1 PROCESSUS PRINCIPAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP %1 PROCESSES</source>
        <translation>%1 PROCESSUS PRINCIPAUX</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1, CPU %2</source>
        <translation>%1, CPU %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>MEM</source>
        <translation>MÉM</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-68"/>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+0"/>
        <source>Memory</source>
        <translation>Mémoire</translation>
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
        <translation>Température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISK</source>
        <translation>DISQUE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NET</source>
        <translation>RÉSEAU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>PUISS.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>ALERTE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>Alertes thermiques</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+65"/>
        <source>%1 performance</source>
        <translation>Performances&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 performance, %2</source>
        <translation>Performances&#xa0;: %1, %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CPU core activity, unavailable</source>
        <translation>Activité des cœurs CPU, indisponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU core activity, %1 logical processors</source>
        <translation>Activité des cœurs CPU, %1 processeurs logiques</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>R: %1</source>
        <translation>L: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W: %1</source>
        <translation>É: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 performance, %2, %3</source>
        <translation>Performances&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+28"/>
        <location line="+132"/>
        <source>KAVO Popout</source>
        <translation>Fenêtre flottante KAVO</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Change popout placement and skin</source>
        <translation>Modifier la position et le thème de la fenêtre flottante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>Désactiver la fenêtre flottante</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Skin</source>
        <translation>Thème</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>L&apos;enregistrement commence…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>L&apos;enregistrement commence dans %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>Commandes d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>Espace démarre ou arrête un enregistrement de la page actuelle.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>Durée d&apos;enregistrement %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>Pas d&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>Détails de la sélection</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>Sélectionnez une seule entrée pour afficher ses détails.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>Graphique d&apos;historique des performances</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>Cliquer pour l&apos;historique</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, moyenne %2, pic %3</translation>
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
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+170"/>
        <source>The scan finished with skipped items. Show details.</source>
        <translation>L&apos;analyse s&apos;est terminée avec des éléments ignorés. Afficher les détails.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n folder(s) could not be read, so the total is a floor.</source>
        <translation>
            <numerusform>%n dossier n&apos;a pas pu être lu&#xa0;; le total est donc un minimum.</numerusform>
            <numerusform>%n dossiers n&apos;ont pas pu être lus&#xa0;; le total est donc un minimum.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For example %1.</source>
        <translation>Par exemple %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is readable only by the system.</source>
        <translation>Il n&apos;est lisible que par le système.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>They are readable only by the system.</source>
        <translation>Ils ne sont lisibles que par le système.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Some items could not be read, so the total is a floor.</source>
        <translation>Certains éléments n&apos;ont pas pu être lus&#xa0;; le total est donc un minimum.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Scan finished with skipped items</source>
        <translation>Analyse terminée avec des éléments ignorés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan has finished. These items could not be counted, so the total is incomplete.</source>
        <translation>L&apos;analyse est terminée. Ces éléments n&apos;ont pas pu être comptés&#xa0;; le total est donc incomplet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up to eight examples are shown. Some system-protected or unavailable items may still be skipped.</source>
        <translation>Huit exemples au plus sont affichés. Certains éléments protégés par le système ou indisponibles peuvent encore être ignorés.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-258"/>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanned</source>
        <translation>Analysé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk scan progress</source>
        <translation>Progression de l&apos;analyse du disque</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>What the scan measures.</source>
        <translation>Ce que l&apos;analyse mesure.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Group:</source>
        <translation>Grouper&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View:</source>
        <translation>Vue&#xa0;:</translation>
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
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Press Start to measure this disk.</source>
        <translation>Appuyez sur Démarrer pour mesurer ce disque.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Largest Files</source>
        <translation>Plus gros fichiers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stop scanning %1?</source>
        <translation>Arrêter l&apos;analyse de %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan is %1% through. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>L&apos;analyse en est à %1%. L&apos;arrêter conserve à l&apos;écran ce qui a été mesuré jusqu&apos;ici, mais ne l&apos;enregistre pas dans l&apos;historique.</translation>
    </message>
    <message>
        <source>%1 across %2 measured so far. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>%1 dans %2 mesurés jusqu&apos;ici. L&apos;arrêter conserve à l&apos;écran ce qui a été mesuré jusqu&apos;ici, mais ne l&apos;enregistre pas dans l&apos;historique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop Scanning</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep Scanning</source>
        <translation>Poursuivre l&apos;analyse</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/diskspace/disk_space_page_refresh.cpp" line="-49"/>
        <source>%n mounted filesystems</source>
        <translation>
            <numerusform>%n système de fichiers monté</numerusform>
            <numerusform>%n systèmes de fichiers montés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>%1 utilisés sur %2, %3 libres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Capacity unavailable</source>
        <translation>Capacité indisponible</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file types</source>
        <translation>
            <numerusform>%n type de fichier</numerusform>
            <numerusform>%n types de fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n folders</source>
        <translation>
            <numerusform>Plus gros dossier (%n)</numerusform>
            <numerusform>Les %n plus gros dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n files</source>
        <translation>
            <numerusform>Plus gros fichier (%n)</numerusform>
            <numerusform>Les %n plus gros fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Partial</source>
        <translation>Partiel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paused — %1 across %2 so far</source>
        <translation>En pause — %1 dans %2 jusqu&apos;ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scanning — %1 across %2 so far</source>
        <translation>Analyse en cours — %1 dans %2 jusqu&apos;ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2 across %3</source>
        <translation>%1 — %2 dans %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped — %1 across %2 measured</source>
        <translation>Arrêté — %1 dans %2 mesurés</translation>
    </message>
    <message>
        <source>Scan abandoned: a folder did not respond</source>
        <translation>Analyse abandonnée&#xa0;: un dossier n&apos;a pas répondu</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s) could not be measured</source>
        <translation>
            <numerusform>%n élément n&apos;a pas pu être mesuré</numerusform>
            <numerusform>%n éléments n&apos;ont pas pu être mesurés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-55"/>
        <source>Not scanned yet</source>
        <translation>Pas encore analysé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largest Types</source>
        <translation>Plus gros types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest Folders</source>
        <translation>Plus gros dossiers</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Couldn&apos;t load the saved scan of %1: its file is missing or unreadable.</source>
        <translation>Impossible de charger l&apos;analyse enregistrée de %1&#xa0;: son fichier est manquant ou illisible.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Couldn&apos;t delete the saved scan of %1.</source>
        <translation>Impossible de supprimer l&apos;analyse enregistrée de %1.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page_run.cpp" line="+45"/>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose a folder to measure</source>
        <translation>Choisir un dossier à mesurer</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Disk scan failed: worker could not be started</source>
        <translation>Échec de l&apos;analyse du disque&#xa0;: le processus de travail n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Disk scan failed: worker resource error</source>
        <translation>Échec de l&apos;analyse du disque&#xa0;: erreur de ressources du processus de travail</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_interlude.cpp" line="+35"/>
        <source>Easter egg</source>
        <translation>Œuf de Pâques</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Processus principaux</translation>
    </message>
    <message>
        <source>Benchmark history</source>
        <translation>Historique des bancs d&apos;essai</translation>
    </message>
    <message>
        <source>Scan history</source>
        <translation>Historique des analyses</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Start scan</source>
        <translation>Démarrer l’analyse</translation>
    </message>
    <message>
        <source>Start measuring this disk</source>
        <translation>Démarrer la mesure de ce disque</translation>
    </message>
    <message>
        <source>the user-side helper is not running</source>
        <translation>le processus d&apos;assistance de l&apos;utilisateur ne fonctionne pas</translation>
    </message>
    <message>
        <source>the user-side helper has ended</source>
        <translation>le processus d&apos;assistance de l&apos;utilisateur s&apos;est arrêté</translation>
    </message>
    <message>
        <source>the user-side helper did not answer in time</source>
        <translation>le processus d&apos;assistance de l&apos;utilisateur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the user-side helper answered out of turn</source>
        <translation>le processus d&apos;assistance de l&apos;utilisateur a répondu hors de son tour</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a file</source>
        <translation>le processus d&apos;assistance de l&apos;utilisateur a transmis autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a folder</source>
        <translation>le processus d&apos;assistance de l&apos;utilisateur a transmis autre chose qu&apos;un dossier</translation>
    </message>
    <message>
        <source>KAVO logo</source>
        <translation>Logo KAVO</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a socket</source>
        <translation>le processus d&apos;assistance de l&apos;utilisateur a transmis autre chose qu&apos;un socket</translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="+598"/>
        <source>Remote connections</source>
        <translation>Connexions à distance</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="-375"/>
        <source>Allow Remote Connections</source>
        <translation>Autoriser les connexions à distance</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The pairing data could not be saved.</source>
        <translation>Les données d&apos;association n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones cannot discover this computer because the Avahi service is not running. Type the address shown above on the phone instead.</source>
        <translation>Les téléphones ne peuvent pas découvrir cet ordinateur, car le service Avahi n&apos;est pas en cours d&apos;exécution. Saisissez plutôt sur le téléphone l&apos;adresse affichée ci-dessus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pairing is confirmed by comparing a code shown on both screens, so nothing secret crosses the network. Everything after that is encrypted to the phone that paired.</source>
        <translation>L&apos;association est confirmée en comparant un code affiché sur les deux écrans&#xa0;; aucun secret ne transite donc par le réseau. Tout ce qui suit est chiffré pour le téléphone associé.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Pair a Phone…</source>
        <translation>Associer un téléphone…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opens a three-minute window. Only during it can a new phone pair, and only during it does this computer make itself visible to phones on the network.</source>
        <translation>Ouvre une période de trois minutes. C&apos;est uniquement pendant celle-ci qu&apos;un nouveau téléphone peut s&apos;associer, et que cet ordinateur se rend visible aux téléphones du réseau.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+264"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Check that this code is the one on the phone, then confirm. If they differ, something else is on the line — do not confirm.</source>
        <translation>Vérifiez que ce code est celui affiché sur le téléphone, puis confirmez. S&apos;ils diffèrent, quelque chose d&apos;autre est sur la ligne — ne confirmez pas.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>They match — pair</source>
        <translation>Ils correspondent — associer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They do not match</source>
        <translation>Ils ne correspondent pas</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Identity…</source>
        <translation>Réinitialiser l&apos;identité…</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Paired phones</source>
        <translation>Téléphones associés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forget All</source>
        <translation>Tout oublier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No network address found. Connect this computer to a network.</source>
        <translation>Aucune adresse réseau trouvée. Connectez cet ordinateur à un réseau.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None yet.</source>
        <translation>Aucun pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops this phone connecting until it is paired again.</source>
        <translation>Empêche ce téléphone de se connecter jusqu&apos;à ce qu&apos;il soit à nouveau associé.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No phone is watching.</source>
        <translation>Aucun téléphone ne regarde.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset the remote identity?</source>
        <translation>Réinitialiser l&apos;identité distante&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved identity cannot be read, so no phone can connect. Resetting it creates a new identity and removes every paired phone. Each phone must be paired again.</source>
        <translation>L&apos;identité enregistrée ne peut pas être lue&#xa0;; aucun téléphone ne peut donc se connecter. La réinitialiser crée une nouvelle identité et supprime tous les téléphones associés. Chaque téléphone devra être associé à nouveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Identity</source>
        <translation>Réinitialiser l&apos;identité</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Listening on port %1</source>
        <translation>En écoute sur le port %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Not listening</source>
        <translation>Pas en écoute</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>The saved remote identity is unreadable.</source>
        <translation>L&apos;identité distante enregistrée est illisible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved pairing data could not be read. Remote connections were not started.</source>
        <translation>Les données d&apos;association enregistrées n&apos;ont pas pu être lues. Les connexions à distance n&apos;ont pas été démarrées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pairing data could not be saved. Remote connections were not started.</source>
        <translation>Les données d&apos;association n&apos;ont pas pu être enregistrées. Les connexions à distance n&apos;ont pas été démarrées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The saved remote identity could not be reset.</source>
        <translation>L&apos;identité distante enregistrée n&apos;a pas pu être réinitialisée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port %1 is already in use. Another copy of Task Manager KAVO may be running.</source>
        <translation>Le port %1 est déjà utilisé. Une autre instance de Task Manager KAVO est peut-être en cours d&apos;exécution.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system did not allow listening on port %1.</source>
        <translation>Le système n&apos;a pas autorisé l&apos;écoute sur le port %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote connections could not listen on port %1: %2</source>
        <translation>Les connexions à distance n&apos;ont pas pu écouter sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refused a connection from %1: only local networks and your own tailnet are accepted.</source>
        <translation>Connexion depuis %1 refusée&#xa0;: seuls les réseaux locaux et votre propre tailnet sont acceptés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refused a connection from %1: too many connections are already open.</source>
        <translation>Connexion depuis %1 refusée&#xa0;: trop de connexions sont déjà ouvertes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused a connection from %1: too many connections from one address.</source>
        <translation>Connexion depuis %1 refusée&#xa0;: trop de connexions depuis une même adresse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lets the Task Manager KAVO app on an iPhone show this computer&apos;s Summary and Performance pages. Press Pair a Phone… below, then check that both screens show the same six characters. Both devices must be on the same network.</source>
        <translation>Permet à l&apos;application Task Manager KAVO sur un iPhone d&apos;afficher les pages Résumé et Performances de cet ordinateur. Appuyez sur Associer un téléphone… ci-dessous, puis vérifiez que les deux écrans affichent les six mêmes caractères. Les deux appareils doivent être sur le même réseau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not seen yet</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>seen just now</source>
        <translation>vu à l&apos;instant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>seen %1m ago</source>
        <translation>vu il y a %1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seen %1h ago</source>
        <translation>vu il y a %1 h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seen %1d ago</source>
        <translation>vu il y a %1 j</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 wants to pair</source>
        <translation>%1 souhaite s&apos;associer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for a phone… %1s</source>
        <translation>En attente d&apos;un téléphone… %1 s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ends this session now. %1 stays paired and can reconnect.</source>
        <translation>Met fin à cette session maintenant. %1 reste associé et peut se reconnecter.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_viewer_indicator.cpp" line="+103"/>
        <source>No phone is connected</source>
        <translation>Aucun téléphone n&apos;est connecté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is watching this computer. Click to see details.</source>
        <translation>%1 regarde cet ordinateur. Cliquez pour voir les détails.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 phones are watching this computer (%2). Click to see details.</source>
        <translation>%1 téléphones regardent cet ordinateur (%2). Cliquez pour voir les détails.</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>% d&apos;utilisation sur 60 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>Temps d&apos;activité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>Débit réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>Utilisation du GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>Activité du Neural Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>Puissance du boîtier SoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>Puissance du boîtier CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>Consommation électrique du système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>Température du point chaud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>Basse consommation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Power Mode</source>
        <translation>Mode basse consommation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>Boîtier SoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>Boîtier CPU</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n processeur logique</numerusform>
            <numerusform>%n processeurs logiques</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>Un fournisseur natif est indisponible</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>Un fournisseur natif est dégradé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>Fournisseurs natifs opérationnels</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-31"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>Couleur</translation>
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
        <translation>Vert</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+63"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+38"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to do; this is how the source works</source>
        <translation>Rien à faire&#xa0;; c&apos;est ainsi que fonctionne la source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>Rien à faire&#xa0;; cette machine ne le propose pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>Accorder l&apos;accès en lecture décrit par la référence&#xa0;; l&apos;élévation de privilèges n&apos;est pas nécessaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>Installer ou démarrer le composant indiqué par la référence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>Exécuter le client avec élévation de privilèges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>Rien à installer ni à accorder&#xa0;; signalez-le si cela persiste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>Concerne</translation>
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
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+389"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+203"/>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-335"/>
        <location line="+223"/>
        <location line="+4"/>
        <source>Graphics</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <location line="-215"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-92"/>
        <source>Time since boot</source>
        <translation>Temps depuis le démarrage</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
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
        <translation>Temps restant</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Supported</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>Sans objet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>Temps de réponse moyen</translation>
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
        <translation>Temps d&apos;activité</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Hardware Overview</source>
        <translation>Vue d&apos;ensemble du matériel</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+230"/>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+32"/>
        <source>Logical processors</source>
        <translation>Processeurs logiques</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Physical cores</source>
        <translation>Cœurs physiques</translation>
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
        <translation>Mémoire</translation>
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
        <translation>Noyau</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Virtual machine</source>
        <translation>Machine virtuelle</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Performance cores</source>
        <translation>Cœurs de performance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>Cœurs d&apos;efficacité</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NUMA nodes</source>
        <translation>Nœuds NUMA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base frequency</source>
        <translation>Fréquence de base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current frequency</source>
        <translation>Fréquence actuelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L1 cache</source>
        <translation>Cache L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L2 cache</source>
        <translation>Cache L2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L3 cache</source>
        <translation>Cache L3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Pilote de fréquence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency governor</source>
        <translation>Gouverneur de fréquence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power preference</source>
        <translation>Préférence énergétique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtualization</source>
        <translation>Virtualisation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Physical memory</source>
        <translation>Mémoire physique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use</source>
        <translation>Utilisée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cached</source>
        <translation>En cache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buffers</source>
        <translation>Tampons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared</source>
        <translation>Partagée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel slab</source>
        <translation>Slab du noyau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap in use</source>
        <translation>Swap utilisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap total</source>
        <translation>Swap total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Committed</source>
        <translation>Engagée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commit limit</source>
        <translation>Limite d&apos;engagement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>Pression mémoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stall (PSI some, 10s)</source>
        <translation>Blocage (PSI some, 10 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page ins</source>
        <translation>Pages lues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page outs</source>
        <translation>Pages écrites</translation>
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
        <translation>Format</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Populated slots</source>
        <translation>Emplacements occupés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total slots</source>
        <translation>Emplacements au total</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Power source</source>
        <translation>Source d&apos;alimentation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Package power</source>
        <translation>Puissance du boîtier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power</source>
        <translation>Puissance système</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery charge</source>
        <translation>Charge de la batterie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cycle count</source>
        <translation>Nombre de cycles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low power mode</source>
        <translation>Mode basse consommation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal state</source>
        <translation>État thermique</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Read since boot</source>
        <translation>Lu depuis le démarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written since boot</source>
        <translation>Écrit depuis le démarrage</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read rate</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write rate</source>
        <translation>Vitesse d&apos;écriture</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Network</source>
        <translation>Réseau</translation>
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
        <translation>Logiciels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>Système d&apos;exploitation</translation>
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
        <translation>Fournisseurs natifs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Capabilities</source>
        <translation>Capacités</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snapshot</source>
        <translation>Instantané</translation>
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
        <translation>Liaison</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory in use</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated memory</source>
        <translation>Mémoire dédiée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared memory</source>
        <translation>Mémoire partagée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum clock</source>
        <translation>Fréquence maximale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory clock</source>
        <translation>Fréquence mémoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum memory clock</source>
        <translation>Fréquence mémoire maximale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power draw</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power limit</source>
        <translation>Limite de puissance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Utilization</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>Encodage vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>Décodage vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>API graphique</translation>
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
        <translation>Moteurs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotational</source>
        <translation>Rotatif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Disque système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logical block size</source>
        <translation>Taille de bloc logique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduler</source>
        <translation>Ordonnanceur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-49"/>
        <source>Healthy</source>
        <translation>Sain</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="-118"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-180"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+2"/>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Restarting</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Hardware address</source>
        <translation>Adresse matérielle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 address</source>
        <translation>Adresse IPv4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 address</source>
        <translation>Adresse IPv6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network name</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal strength</source>
        <translation>Puissance du signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel frequency</source>
        <translation>Fréquence du canal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link speed</source>
        <translation>Vitesse de liaison</translation>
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
        <translation>Total reçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total sent</source>
        <translation>Total envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive rate</source>
        <translation>Débit de réception</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send rate</source>
        <translation>Débit d&apos;envoi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kernel release</source>
        <translation>Version du noyau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load average (1 min)</source>
        <translation>Charge moyenne (1 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>Charge moyenne (5 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>Charge moyenne (15 min)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runnable tasks</source>
        <translation>Tâches exécutables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total tasks</source>
        <translation>Tâches au total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User sessions</source>
        <translation>Sessions utilisateur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1 (%2 en cours, %3 en échec)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Startup items</source>
        <translation>Éléments de démarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running as</source>
        <translation>Exécuté en tant que</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Requested interval</source>
        <translation>Intervalle demandé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual interval</source>
        <translation>Intervalle réel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance devices</source>
        <translation>Périphériques de performances</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware sensors</source>
        <translation>Capteurs matériels</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+92"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last good generation</source>
        <translation>Dernière génération réussie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data age</source>
        <translation>Âge des données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>Durée d&apos;échantillonnage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consecutive failures</source>
        <translation>Échecs consécutifs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dropped events</source>
        <translation>Événements perdus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Native error</source>
        <translation>Erreur native</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Generation</source>
        <translation>Génération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schema version</source>
        <translation>Version du schéma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sampled at</source>
        <translation>Échantillonné à</translation>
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
        <translation>Puissance CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+78"/>
        <source>%1 GbE</source>
        <translation>%1 GbE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Gb/s combined</source>
        <translation>%1 Gb/s combinés</translation>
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
