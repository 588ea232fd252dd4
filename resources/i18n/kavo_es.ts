<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ConnectionsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_classification.cpp" line="+28"/>
        <location line="+15"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Established</source>
        <translation>Establecida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN sent</source>
        <translation>SYN enviado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>SYN recibido</translation>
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
        <translation>Cerrada</translation>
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
        <translation>Escuchando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>Cerrando</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>Sin especificar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Todas las interfaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>Bucle local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>Red local</translation>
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
        <translation>Compartir pantalla</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datagram</source>
        <translation>Datagrama</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-4"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX stream</source>
        <translation>Flujo UNIX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX datagram</source>
        <translation>Datagrama UNIX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnamed socket</source>
        <translation>Socket sin nombre</translation>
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
        <translation>Kernel / no disponible</translation>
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
        <translation>Propietarios: %1
UID: %2
Local: %3
Remoto: %4
Inodo del socket: %5
Observado desde: %6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>Las tablas de sockets no están disponibles en este espacio de nombres de red.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>No se pudieron leer algunas tablas de sockets; los resultados están incompletos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>Conexiones en el espacio de nombres de red de este proceso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>Los propietarios de los sockets no están disponibles; se siguen mostrando los extremos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · Se alcanzó el límite de resultados; los recuentos son mínimos.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>Conexiones globales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>Seleccione una fila para ver su ruta y su propietario</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>Extremo local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>Remoto / servicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-102"/>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Public</source>
        <translation>Públicas</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>Mostrar todas las conexiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>Mostrar puertos en escucha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>Mostrar escuchas públicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>Mostrar los puertos que escuchan en todas las interfaces o en una dirección pública</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>Tráfico del sistema  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>Conexiones de red abiertas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>Inventario de sockets ordenable; use los controles de ámbito para filtrar filas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Selected connection route</source>
        <translation>Ruta de la conexión seleccionada</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>No se pudo iniciar el proceso de recopilación de conexiones.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>La recopilación de conexiones se detuvo tras un error de recursos.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> +%1 más</translation>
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
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not loaded</source>
        <translation>No cargado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out-of-tree</source>
        <translation>Externo al árbol</translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — no tiene un skin.json legible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — no se pudo leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — se escribió para otra versión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — no es un tema válido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — repite el nombre de un tema existente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — tiene una imagen demasiado grande para mostrarla</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+45"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Floating</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>Ocultar la ventana emergente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>Colocar la ventana emergente en el escritorio, detrás de todas las ventanas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>Mostrar la ventana emergente como una ventana flotante normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>Mantener la ventana emergente por encima de todas las demás ventanas</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>Durmiendo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>Suspendido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>Zombi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>No responde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>Lectura disco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>Escritura disco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>Virtual</translation>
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
        <translation>Orden</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background processes</source>
        <translation>Procesos en segundo plano</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>Luces de disco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash duration:</source>
        <translation>Duración del destello:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  no montado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  desactivado</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>Potencia y frec.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Registrador de vuelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>Pruebas de rendimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>Espacio en disco</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>Nueva grabación de vídeo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Task Manager KAVO graba la página que elija y la sigue grabando mientras trabaja en otra parte de la aplicación. Pulse la tecla de detener en la barra de estado para parar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1 (no disponible en este equipo)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   no responde</translation>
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
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>Dispositivo de bloques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>Interfaz de red</translation>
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
        <translation>Energía</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/window/device_list.cpp" line="+148"/>
        <source>Thermals</source>
        <translation>Temperaturas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Other</source>
        <translation>Otros</translation>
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
        <translation>Varios</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>El certificado del servidor no es de confianza en este equipo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>El certificado del servidor se emitió para otro nombre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>El certificado del servidor ha caducado o aún no es válido. Compruebe la fecha y la hora de este equipo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>El certificado del servidor ha sido revocado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>El certificado del servidor no es válido para proteger un servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>El certificado del servidor no es válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>La conexión segura con el servidor no superó una comprobación de seguridad.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>Un proxy, una VPN o un programa de seguridad puede estar interceptando las conexiones seguras. Pida a quien lo administre que excluya %1 de la inspección HTTPS.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>El servidor respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>No se pudo resolver el nombre del servidor (falló la consulta DNS).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>El servidor rechazó la conexión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>La conexión con el servidor falló o se interrumpió.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>No se encontró ninguna biblioteca TLS operativa, por lo que no se pudo establecer una conexión segura.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>No se pudo establecer una conexión segura con el servidor (falló la negociación TLS).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>El proxy de red falló o rechazó la solicitud.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>La respuesta del servidor superó el tamaño permitido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>La solicitud falló.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>El servidor de actualizaciones devolvió información de versión no válida para esta plataforma.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>El servidor de actualizaciones devolvió HTTP %1. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>El servidor de actualizaciones devolvió un manifiesto de versión demasiado grande.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>La solicitud de actualización agotó el tiempo de espera. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>El servidor de actualizaciones devolvió un manifiesto de versión vacío.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>El servidor de actualizaciones proporcionó un enlace de descarga no válido.</translation>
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
        <translation>Rendimiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>No hay dispositivos Linux disponibles</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>Mostrar combinado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>Mostrar por separado</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>Número de procesadores no disponible</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n procesador lógico</numerusform>
            <numerusform>%n procesadores lógicos</numerusform>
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
        <translation>Disco físico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>Adaptador de red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>E: %1  R: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>Acceso a la potencia restringido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>Potencia no disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>Todo el equipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>Temperatura no disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>Dispositivo %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>Uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>Reloj actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+104"/>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+63"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-15"/>
        <location line="+17"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>Reloj máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>Reloj de memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>Reloj de memoria máximo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>Límite de potencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>Memoria de GPU dedicada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>Memoria de GPU compartida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>Codificación de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>Decodificación de vídeo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>API gráfica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>Versión del controlador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>Ubicación física</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>En uso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Link speed</source>
        <translation>Velocidad de enlace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>Historial de uso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>Historial de uso total de la CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>Historial de uso de memoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>Historial de tiempo activo del disco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>Historial de rendimiento total de red</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>Historial de uso de la GPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>Historial de temperatura del punto más caliente de CPU y SoC</translation>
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
        <translation>Uso instantáneo de la CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>Uso instantáneo de la memoria</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>Actividad instantánea del disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>Actividad de red instantánea respecto al pico reciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>Uso de la GPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>Potencia instantánea del sistema respecto al pico reciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>Temperatura del punto más caliente de CPU y SoC</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>Cambiar gráfico a</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>Uso total</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>Procesadores lógicos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>Mostrar tiempos de kernel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>Motores individuales</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="+114"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-113"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+320"/>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>Total leído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>Total escrito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>Formateado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>Disco del sistema</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+67"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+38"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Logical block size</source>
        <translation>Tamaño de bloque lógico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>Planificador de E/S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>Respuesta media</translation>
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
        <translation>Origen de SMART</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>Temperatura de la unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>Tiempo encendido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>Porcentaje usado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>Total recibido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>Total enviado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>Todas las interfaces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>Intensidad de la señal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>Dirección física</translation>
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
        <translation>Estado operativo</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>Origen restringido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>Acceso necesario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>Vía de mínimo privilegio</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+41"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-23"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="-35"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up time</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>Velocidad base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>Zócalos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>Núcleos físicos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>Virtualización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>Máquina virtual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>Controlador de frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor</source>
        <translation>Regulador</translation>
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
        <translation>En caché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>Swap en uso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>Comprimida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slots used</source>
        <translation>Ranuras usadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>Búferes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared</source>
        <translation>Compartida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>PSI de memoria some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>Potencia</translation>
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
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>Ciclos de carga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>Estado térmico</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+130"/>
        <source>%1 processor utilization history graphs</source>
        <translation>Gráficos del historial de uso de %1 procesadores</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>Elegir cómo se agrupa el uso de la CPU</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>Elegir cómo se agrupa el uso de la GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>Modo de gráfico de GPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>Dispositivos de rendimiento</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>Seleccione un dispositivo Linux</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>Historial de uso de los motores de la GPU</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>Memoria de GPU en uso</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>Historial de uso de memoria de la GPU</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>Velocidad de transferencia del disco</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>Historial de lectura y escritura del disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>Escritura</translation>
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
        <translation>Núcleos de rendimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>Núcleos de eficiencia</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>Error al establecer la afinidad: el proceso ha finalizado</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>Afinidad establecida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>Afinidad aplicada a %1 de %2 hilos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>Error al establecer la afinidad: acceso denegado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>Error al establecer la afinidad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>Debe quedar al menos un procesador seleccionado</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+57"/>
        <source>Force terminate process</source>
        <translation>Forzar la terminación del proceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate the %1 selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>¿Forzar la terminación de los %1 procesos seleccionados? No tendrán ocasión de cerrarse correctamente, por lo que se perderán los datos no guardados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>¿Forzar la terminación de %1? No tendrá ocasión de cerrarse correctamente, por lo que se perderán los datos no guardados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>¿Forzar la terminación del proceso seleccionado? No tendrá ocasión de cerrarse correctamente, por lo que se perderán los datos no guardados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>Terminar proceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the %1 selected processes? Unsaved data may be lost.</source>
        <translation>¿Terminar los %1 procesos seleccionados? Podrían perderse datos no guardados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>¿Terminar %1? Podrían perderse datos no guardados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>¿Terminar el proceso seleccionado? Podrían perderse datos no guardados.</translation>
    </message>
    <message>
        <location line="+242"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>Forzar terminación</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+212"/>
        <source>Terminate</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>Establecer prioridad</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>Inspeccionar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>Buscar en línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>Copiar nombre del proceso</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>Acción no disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>La ruta del ejecutable no está disponible para este elemento.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+162"/>
        <source>Go to details</source>
        <translation>Ir a detalles</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>Ese proceso ha finalizado o su ID de proceso se ha reutilizado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>KAVO no se muestra a sí mismo en Procesos mientras «Mostrar KAVO en el informe» esté desactivado. ¿Activarlo?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>Procesos no muestra los hilos del kernel mientras «Ocultar hilos del kernel» esté activado. ¿Desactivarlo?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>Forzar cierre del árbol de procesos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>Finalizar árbol de procesos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1: no hay nada seleccionado que se pueda finalizar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This terminates the selected process and its %1 descendants. Continue?</source>
        <translation>Se terminará el proceso seleccionado y sus %1 descendientes. ¿Continuar?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>Se terminarán los %1 procesos seleccionados y sus descendientes: %2 procesos en total. ¿Continuar?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This force quits the selected process and its %1 descendants.</source>
        <translation>Se forzará el cierre del proceso seleccionado y sus %1 descendientes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>Se forzará el cierre de los %1 procesos seleccionados y sus descendientes: %2 procesos en total.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>Se detendrán de inmediato sin ocasión de cerrarse correctamente. Se perderán los datos no guardados.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>Árbol de procesos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>Suavizar lecturas de CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>Mostrar procesos finalizados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>Acciones de servicio no disponibles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>Ya hay una acción de servicio en curso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>La cola de acciones de servicio está ocupada</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+283"/>
        <source> succeeded</source>
        <translation> completado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-3"/>
        <source> failed: </source>
        <translation> falló: </translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>Iniciar y detener servicios requiere systemd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>Copiar nombre del servicio</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>Iniciar «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>Detener «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>Reiniciar «%1»</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+144"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+21"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+39"/>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</source>
        <translation>Servicios no puede leer el gestor de servicios que usa este sistema. Puede leer systemd, SysVinit, OpenRC y runit.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start / Stop</source>
        <translation>Iniciar / Detener</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <translation>Deteniendo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+12"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — Iniciando…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — Deteniendo…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>Nombre de unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-2"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unit file</source>
        <translation>Archivo de unidad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="-35"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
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
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>Efectos visuales de alta frecuencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>Suaviza el movimiento de los gráficos y las agujas de los indicadores entre actualizaciones de datos. Desactívelo para redibujar solo cuando lleguen datos nuevos y reducir al mínimo el uso de CPU.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>Resaltar cambios de procesos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>Una fila de proceso se ilumina un momento cuando cambian su posición o sus cifras, y luego se desvanece. Desactívelo para que las listas de procesos no se muevan; las cifras se siguen actualizando con la misma frecuencia.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>Mostrar la configuración en un diálogo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>Abre la configuración en un panel flotante en lugar de esta página, para que el resto de la aplicación siga pudiéndose usar al lado. Cada ajuste se aplica en cuanto se cambia, así que el panel no tiene nada que guardar: ciérrelo cuando termine.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>Bytes por segundo (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>Bits por segundo (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>Rendimiento de red</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>Abrir carpeta de temas</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>Opacidad de la ventana emergente</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>Opacidad total al apuntar a la ventana emergente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>Ventana emergente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>Tema de la ventana emergente</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>No se pudieron cargar algunos temas:
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>Aplicaciones de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast — 4/sec</source>
        <translation>Rápida — 4/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>Alta — 2/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>Normal — 1/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>Lenta — 0,5/s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>Gráficos con código de colores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>Usar líneas discontinuas en el gráfico de resumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>Suavizar curvas de los gráficos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>Comprimir el historial antiguo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>Multiplicador del historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>El tiempo más antiguo se comprime de forma gradual. A 15×, cuatro regiones de igual anchura contienen 1×, 2×, 4× y 8× de historial; el cuarto en vivo sigue la cuadrícula 1:1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>Píxeles por actualización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>Cada actualización de datos avanza el gráfico este número de píxeles; el movimiento se presenta en pasos de píxeles enteros entre actualizaciones.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>Velocidad de actualización en tiempo real</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>Página inicial predeterminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>Mostrar KAVO en el informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>Ocultar hilos del kernel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>Excluye los hilos propios del kernel, como kworker, de las listas de Resumen y Procesos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>Estadísticas de CPU por núcleo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>Mostrar el uso de CPU en unidades de núcleo lógico: un núcleo completo es el 100 % y cinco núcleos completos son el 500 %.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>Mantiene la ventana por encima de las demás. Algunos escritorios Linux reservan esta decisión a su propio gestor de ventanas e ignorarán la solicitud.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>Iconos de telemetría en vivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>Elementos del área de notificación</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>Cada indicador que elija tiene su propio icono en el área de notificación, y se sigue actualizando mientras la ventana está oculta. Pulse con el botón derecho en cualquier icono para cambiar la selección.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>Al cerrar la ventana, esta se oculta ahí; elija Cerrar en el menú de un icono para salir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>No hay ningún área de notificación disponible en este momento.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>Este escritorio no ofrece una sesión del portal GlobalShortcuts, así que el atajo no se puede asignar desde aquí. Asigne la acción Summon de la aplicación a una tecla en la configuración de teclado del propio escritorio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>Preguntando al escritorio si el atajo está asignado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Ctrl+Shift+Esc no abre la ventana. Al activar esta opción se pide al escritorio que lo asigne; algunos escritorios abren su propia configuración de atajos para preguntar, y el escritorio conserva la asignación a partir de entonces.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>Esperando la respuesta del escritorio. Si ha abierto su propia configuración de atajos, apruebe allí el atajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>%1 abre la ventana desde cualquier lugar mientras Task Manager KAVO está en ejecución. El escritorio conserva la asignación y la restaura en cada inicio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>El atajo del escritorio abre la ventana desde cualquier lugar mientras Task Manager KAVO está en ejecución. El escritorio conserva la asignación y la restaura en cada inicio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>Se canceló la aprobación del escritorio, así que no se asignó nada. Vuelva a activar el atajo para preguntar de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>El escritorio no asignó el atajo. Puede que otra aplicación ya use Ctrl+Shift+Esc; elija otra combinación en la configuración de teclado del propio escritorio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>El escritorio no ha respondido. Si su configuración de atajos sigue abierta, termine allí: una aprobación surtirá efecto por sí sola.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>Abrir con Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>Atajo global</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>Gestión de ventanas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>No se pudo cambiar el estado de activación de «%1».</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>Copiar línea de órdenes</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enable / Disable</source>
        <translation>Activar / Desactivar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>Temperatura de GPU</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>Demanda de carga %1 · Bloqueos de memoria %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>R %1 · E %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>Escala %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>L %1 · E %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART: errores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART: correcto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>Potencia de GPU: %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>Explicar la presión del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>Mostrar %1 en la página Rendimiento</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>GPUs</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="-156"/>
        <source>System Pressure</source>
        <translation>Presión del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>Presión del sistema %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>Esperando a que todos los sensores informen...</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>Continua: uso; discontinua: temperatura; punteada: CPU del kernel.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-256"/>
        <source>Summary meter: CPU</source>
        <translation>Indicador de resumen: CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary meter: Clock</source>
        <translation>Indicador de resumen: reloj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>Frecuencia de reloj de la CPU</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>Uso de la CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>Historial de uso y temperatura de la CPU</translation>
    </message>
    <message>
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %1 CPU Processes</source>
        <translation>Los %1 procesos con más CPU</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>Mostrar la página Procesos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>Uso de memoria</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>Memoria física en uso</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>Uso de memoria</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>Escala fija de capacidad total</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>Vista general de CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>Historial de CPU</translation>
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
        <translation>Cada señal se sitúa en la escala de gravedad que comparte el indicador de presión de todas las plataformas: LOW por debajo de su primer umbral, luego ELEVATED desde %1, HIGH desde %2 y CRITICAL desde %3 en el indicador. La puntuación más alta determina la tarjeta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>Demanda de carga: %1 (%2)
Carga media de Linux en un minuto (tareas ejecutables o en espera no interrumpible) ÷ %3 procesadores lógicos × 100. ELEVATED desde %4, HIGH desde %5, CRITICAL desde %6.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>Bloqueos de memoria: %1 (%2)
PSI ‘some’ avg10 de Linux: el porcentaje de los últimos 10 segundos en que al menos una tarea estuvo bloqueada esperando memoria. ELEVATED desde %3, HIGH desde %4, CRITICAL desde %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Primary driver: %1</source>
        <translation>Causa principal: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory stalls</source>
        <translation>Bloqueos de memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>Demanda de carga</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>Principales consumidores de memoria ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>Principales consumidores de CPU ahora</translation>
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
        <translation>Estos son los consumidores actuales. La carga media incluye tareas ejecutables y en espera no interrumpible, y tanto la carga media como PSI describen intervalos de tiempo; ninguna puede atribuirse exactamente a este instante.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>El uso de GPU solo se mide para sus propios procesos. Los procesos de otros usuarios y del sistema muestran un guion.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>Uso medio de memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>Uso medio de CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top %1 Mem Processes</source>
        <translation>Los %1 procesos con más memoria</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>Categorías de información del sistema</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>Copiar sección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>Exportar categoría…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>Exportar toda la información del sistema…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>Exportar información del sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>Cambiar de cuenta de usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>Administrar cuentas de usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>Copiar nombre de usuario</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>No se pudo bloquear la sesión.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>Esto finaliza su propia sesión y cierra Task Manager KAVO con ella. ¿Continuar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>Esto finaliza la sesión y cierra todo lo que se está ejecutando en ella. ¿Continuar?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>No se pudo cerrar la sesión.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>Enviar mensaje a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>El mensaje aparecerá como una notificación del escritorio.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>No se pudo enviar el mensaje.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>El cambio de cuenta de usuario no está disponible en este escritorio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>No se pudo cambiar a la pantalla de inicio de sesión.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>No se pudo abrir la configuración de cuentas de usuario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>No hay ningún panel de configuración de cuentas de usuario instalado.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_worker.cpp" line="+220"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>Espacio del SSD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>Indicador de CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>Núcleos de CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>Historial de GPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>Memoria usada</translation>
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
        <translation>Configuración…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>Vista de &amp;procesos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>Filtrar tabla actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>Filtrar por nombre, usuario o PID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>Ejecutar &amp;nueva tarea</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>Paquete de CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>Ejecutar &amp;nueva tarea…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>Nueva grabación de &amp;vídeo…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>Ejecutar como a&amp;dministrador</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>Aumentar texto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>Reducir texto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Displa&amp;y Color</source>
        <translation>&amp;Color de pantalla</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Popout</source>
        <translation>Ventana &amp;emergente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>Página a&amp;nterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>Combinar &amp;discos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>Combinar &amp;red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>Combinar &amp;GPU</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>Configuración de &amp;luces de disco…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>&amp;Ocultar barra lateral</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>Ocultar barra de &amp;estado</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>&amp;Mostrar barra lateral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>Mostrar barra de &amp;estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>Salir de &amp;pantalla completa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>&amp;Rendimiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>Pruebas de &amp;rendimiento</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>Espacio en &amp;disco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>Buscar &amp;actualizaciones…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>&amp;Enviar comentarios…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>Compromiso de pri&amp;vacidad…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>&amp;Acerca de Task Manager KAVO…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>Abrir en un navegador</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>Esta sesión no tiene ningún navegador con el que abrir un enlace. La dirección se ha copiado al portapapeles:

%1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>&amp;Start Scan</source>
        <translation>&amp;Iniciar análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;ume Scan</source>
        <translation>Rean&amp;udar análisis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>&amp;Pausar análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>De&amp;tener análisis</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>Está usando la versión actual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>KAVO %1 está disponible.

¿Abrir la página de descarga de KAVO?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>La dirección de la página de descarga no es una dirección web https, por lo que no se abrió:

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO no pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>Detener grabación de vídeo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>Finalizando grabación…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>Iniciando grabación…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>No se pudo crear la carpeta de grabaciones.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>No se pudo escribir la grabación en %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 se guardó en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>El salvapantallas necesita OpenGL 3.3, que el controlador gráfico no pudo proporcionar para esta pantalla.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>No se pudo iniciar el salvapantallas. Vuelva a compilar o reinstale KAVO.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>El salvapantallas se detuvo inesperadamente.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>Salvapantallas de KAVO</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>Páginas de Task Manager</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>Filtrar aplicaciones de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>Filtrar usuarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>Filtrar servicios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>Filtrar por nombre de proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>Filtrar aplicaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>Filtrar controladores</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-37"/>
        <source>Process actions unavailable</source>
        <translation>Acciones de proceso no disponibles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Process action queue is busy</source>
        <translation>La cola de acciones de proceso está ocupada</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>Ejecutar como administrador</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>No se pudo iniciar una instancia con privilegios elevados. Ejecutar el cliente como administrador requiere pkexec de polkit.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>No se pudo iniciar una instancia con privilegios elevados. polkit no la autorizó: puede que no haya ningún agente de autenticación en esta sesión.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>No se puede guardar la configuración</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Settings could not be loaded: %1</source>
        <translation>No se pudo cargar la configuración: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+72"/>
        <source>Open Provider Diagnostics</source>
        <translation>Abrir diagnóstico de proveedores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>Diagnóstico de proveedores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>Esperando a los proveedores de Linux</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n proveedor no disponible</numerusform>
            <numerusform>%n proveedores no disponibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n proveedor degradado</numerusform>
            <numerusform>%n proveedores degradados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>Proveedores nativos en buen estado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>Abrir diagnóstico de proveedores: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 • %2 processes</source>
        <translation>%1 • %2 procesos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> • &lt;a href=&quot;performance-network&quot;&gt;IP %1&lt;/a&gt;</source>
        <translation> • &lt;a href=&quot;performance-network&quot;&gt;IP %1&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> • Generation %1</source>
        <translation> • Generación %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="-2"/>
        <source>Power &amp; Freq</source>
        <translation>Potencia y frec.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>Registrador de vuelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>Aplicaciones instaladas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>Espacio en disco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benchmarks</source>
        <translation>Pruebas de rendimiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task Manager KAVO</source>
        <translation>Task Manager KAVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Administrator]</source>
        <translation>[Administrador]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Proveedor de Linux no disponible</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Error del proveedor de Linux: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>Progreso de la prueba de rendimiento</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>Tamaño de carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>Esferas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>Todos los discos</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>Obsoleto</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (obsoleto)</translation>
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
        <translation>Disco</translation>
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
        <translation>Puntuación KAVO</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>Prueba de CPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>Prueba de GPU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>Prueba de disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>Prueba de Internet</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+116"/>
        <source>% Utilization by core</source>
        <translation>% de uso por núcleo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>% de uso por motor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>Núcleos de rendimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>Núcleos de CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%1 cores</source>
        <translation>%1 núcleos</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Efficiency cores</source>
        <translation>Núcleos de eficiencia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>Núcleos de GPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>%1 engines</source>
        <translation>%1 motores</translation>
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
        <translation>%1 en total</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>Temperaturas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sensors</source>
        <translation>%1 sensores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>Temperatura por sensor</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+16"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, media %2, pico %3</translation>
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
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="+121"/>
        <source>REPLAY</source>
        <translation>REPRODUCCIÓN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>GRABANDO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>SIN GUARDAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>Reintentar guardado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 samples</source>
        <translation>%1 muestras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>Se alcanzó el límite seguro de captura; detenga la grabación para guardar las muestras recopiladas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>Esperando telemetría</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>%1 núcleos de rendimiento • %2 núcleos de eficiencia • %3 motores de GPU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>%1 núcleos de CPU • %2 motores de GPU</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>Grabado %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>Cierre la reproducción antes de iniciar una grabación.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>Esperando la primera muestra de telemetría.</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>Elegir una traza del registrador de vuelo para reproducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>Registrador de vuelo de KAVO (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>No se pudo crear la carpeta de grabaciones.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>Tensiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>Temperaturas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>Niveles (rend. energético)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>Relojes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>Esperando…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>Vista general de CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="-6"/>
        <source>CPU %1</source>
        <translation>CPU %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Task Manager KAVO está grabando. Pulse para detener.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>Ya hay una grabación en curso.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>La grabación no llegó a iniciarse.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+89"/>
        <source>Not scanned yet</source>
        <translation>Aún no analizado</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> indicador de prueba de rendimiento</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+55"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>Las ejecuciones de pruebas de rendimiento aparecerán aquí a medida que terminen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>Fecha,%1 (%2),%3 (%4),Notas</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>¿Borrar el historial de pruebas de rendimiento?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>Se eliminarán todas las ejecuciones y notas registradas. No se puede deshacer.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>No se guardó el historial de pruebas de rendimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>Cualquier archivo de historial anterior sigue intacto. Compruebe el espacio libre en disco y los permisos y, a continuación, elija Reintentar.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>Puntuación KAVO %1</translation>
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
        <translation>Disco:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>Un núcleo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multi</source>
        <translation>Multinúcleo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+106"/>
        <source>Compute</source>
        <translation>Cómputo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+330"/>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+55"/>
        <source>Run All Benchmarks</source>
        <translation>Ejecutar todas las pruebas</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>La puntuación KAVO toma como referencia 100 para %1; CPU, GPU y disco son relativos a ese equipo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>Las comparaciones de puntuación solo son válidas dentro de la misma versión y plataforma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>Esto es %1 %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-21"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-29"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-181"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+34"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running all benchmarks…</source>
        <translation>Ejecutando todas las pruebas…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Complete</source>
        <translation>Completado</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>Un núcleo</translation>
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
        <translation>Multinúcleo</translation>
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
        <translation>Probando un núcleo de CPU…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>Error en la prueba de CPU: no se pudo iniciar el proceso de trabajo</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>Error en la prueba de CPU: error de recursos del proceso de trabajo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>Probando todos los núcleos de CPU…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>Prueba completada</translation>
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
        <translation>Carpeta de prueba:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>Elegir carpeta de prueba</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>Comprobando el espacio libre…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>Error en la prueba de disco: no se pudo iniciar el proceso de trabajo</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>Error en la prueba de disco: %1</translation>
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
        <translation>Error en la prueba de GPU: %1</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>No se pudo crear una superficie OpenGL fuera de pantalla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+161"/>
        <source>Testing GPU compute…</source>
        <translation>Probando el cómputo de la GPU…</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>Error en la prueba de GPU: no se pudo iniciar el proceso de trabajo</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Testing GPU graphics…</source>
        <translation>Probando los gráficos de la GPU…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>Se midió %1, un renderizador por software que se ejecuta en la CPU y no en una GPU.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>Prueba completada. %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-197"/>
        <source>Download</source>
        <translation>Descarga</translation>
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
        <translation>Subida</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>not enough memory for the upload payload</source>
        <translation>no hay memoria suficiente para los datos de subida</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>Probando la velocidad de subida…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>Probando la velocidad de descarga…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>La prueba de descarga no recibió datos utilizables.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>La prueba de subida no envió datos utilizables.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>Error en la prueba de Internet: %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>Luces de actividad del disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>Use Izquierda y Derecha para elegir un disco y luego Intro para abrirlo.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+159"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>No se pudo leer la carpeta del historial de análisis, o contiene demasiadas entradas para gestionarla con seguridad.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n análisis guardado no se pudo leer y no aparece en la lista.</numerusform>
            <numerusform>%n análisis guardados no se pudieron leer y no aparecen en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>Mapa de uso del disco</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-89"/>
        <source>Finished scans are saved here.</source>
        <translation>Los análisis terminados se guardan aquí.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Disk Space</source>
        <translation>Espacio en disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>¿Borrar el historial de análisis?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>Se eliminará %n análisis guardado. No se puede deshacer.</numerusform>
            <numerusform>Se eliminarán %n análisis guardados. No se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-181"/>
        <source>Waiting for telemetry</source>
        <translation>Esperando telemetría</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>Reproducir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>Cerrar reproducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>Arrastre para desplazarse por la grabación</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>Traza del registrador de vuelo sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>No se pudo guardar la traza del registrador de vuelo. ¿Cerrar y descartar la traza capturada?</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>Sensores de potencia y frecuencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+58"/>
        <location line="+18"/>
        <source>CPU core activity</source>
        <translation>Actividad de los núcleos de CPU</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+31"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEM</source>
        <translation>MEM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Memory</source>
        <translation>Memoria</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISK</source>
        <translation>DISCO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NET</source>
        <translation>RED</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>POTENCIA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>ALERTA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>Alertas térmicas</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+181"/>
        <source>Change popout placement and skin</source>
        <translation>Cambiar la posición y el tema de la ventana emergente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>Desactivar la ventana emergente</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>La grabación comienza…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>La grabación comienza en %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>Controles de grabación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>Espacio inicia o detiene una grabación de la página actual.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>Tiempo de grabación %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>Sin grabar</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>Detalles de la selección</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>Seleccione una sola entrada para ver información detallada.</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>Gráfico del historial de rendimiento</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>Pulse para ver el historial</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1, media %2, pico %3</translation>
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
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <source>Remote connections</source>
        <translation>Conexiones remotas</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>% de uso en 60 segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>Memoria en uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>Rendimiento de red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>Uso de la GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>Actividad del motor neuronal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>Potencia del paquete SoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>Potencia del paquete de CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>Consumo de energía del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>Temperatura del punto más caliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>Uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>Bajo consumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Power Mode</source>
        <translation>Modo de bajo consumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>Paquete SoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>Paquete de CPU</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n procesador lógico</numerusform>
            <numerusform>%n procesadores lógicos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>Alimentación de CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>Un proveedor nativo no está disponible</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>Un proveedor nativo está degradado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>Proveedores nativos en buen estado</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+60"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>No hay nada que hacer; así funciona la fuente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>No hay nada que hacer; este equipo no lo ofrece</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>Conceder la lectura que describe la referencia; no es necesario ejecutar con privilegios elevados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>Instalar o iniciar el componente que indica la referencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>Ejecutar el cliente con privilegios elevados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>No hay nada que instalar ni conceder; notifíquelo si persiste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>Afecta a</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-45"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+4"/>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+315"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+180"/>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-266"/>
        <location line="+174"/>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="-165"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Time since boot</source>
        <translation>Tiempo desde el arranque</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-69"/>
        <source>Supported</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>No aplicable</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>Tiempo medio de respuesta</translation>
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
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Overview</source>
        <translation>Resumen del hardware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native Providers</source>
        <translation>Proveedores nativos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capabilities</source>
        <translation>Capacidades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+42"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Engines</source>
        <translation>Motores</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-19"/>
        <source>Healthy</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting</source>
        <translation>Reiniciando</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Link speed</source>
        <translation>Velocidad de enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Load average (1 min)</source>
        <translation>Carga media (1 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>Carga media (5 min)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>Carga media (15 min)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1 (%2 en ejecución, %3 con error)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Running as</source>
        <translation>Ejecutando como</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data age</source>
        <translation>Antigüedad de los datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>Duración de la muestra</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Native error</source>
        <translation>Error nativo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sampled at</source>
        <translation>Momento de muestreo</translation>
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
        <translation>Potencia de CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
</context>
</TS>
