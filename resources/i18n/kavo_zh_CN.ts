<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConnectionsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_classification.cpp" line="+28"/>
        <location line="+15"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Established</source>
        <translation>已建立</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN sent</source>
        <translation>已发送 SYN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>已收到 SYN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIN wait 1</source>
        <translation>FIN 等待 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIN wait 2</source>
        <translation>FIN 等待 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time wait</source>
        <translation>TIME 等待</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wait</source>
        <translation>CLOSE 等待</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last ACK</source>
        <translation>等待最后 ACK</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+43"/>
        <location line="+19"/>
        <source>Listening</source>
        <translation>正在监听</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>正在关闭</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>所有接口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>环回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>局域网</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-16"/>
        <source>Local IPC</source>
        <translation>本地 IPC</translation>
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
        <translation>屏幕共享</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datagram</source>
        <translation>数据报</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-4"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX stream</source>
        <translation>UNIX 流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX datagram</source>
        <translation>UNIX 数据报</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnamed socket</source>
        <translation>未命名套接字</translation>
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
        <translation>内核 / 不可用</translation>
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
        <translation>所有者：%1
UID：%2
本地：%3
远程：%4
套接字 inode：%5
观察起始：%6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>此网络命名空间中没有可用的套接字表。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>部分套接字表无法读取，结果不完整。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>此进程所在网络命名空间中的连接</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>无法获取套接字所有者；仍显示端点结果。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · 已达到结果上限，计数为最小值。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>全局连接</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>选择一行以查看其路由和所有者</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>本地端点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>远程 / 服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>暴露范围</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-102"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>显示所有连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>显示监听端口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>显示公开监听者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>显示在所有接口或公网地址上监听的端口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>进程</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>系统流量  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>打开的网络连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>可排序的套接字清单；使用范围控件筛选行</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected connection route</source>
        <translation>所选连接的路由</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>无法启动连接收集工作进程。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>连接收集因资源错误而停止。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> 等另外 %1 个</translation>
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
        <translation>媒体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archives</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applications</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>DriversWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_widget.cpp" line="+61"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+10"/>
        <source>Loaded</source>
        <translation>已加载</translation>
    </message>
    <message>
        <location line="-68"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+8"/>
        <source>Not loaded</source>
        <translation>未加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-2"/>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="+11"/>
        <source>Out-of-tree</source>
        <translation>树外模块</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Kernel modules</source>
        <translation>内核模块</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+53"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+7"/>
        <source>Used by</source>
        <translation>引用者</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-5"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-1"/>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Drivers</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="+4"/>
        <source>Kernel memory</source>
        <translation>内核内存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading kernel modules…</source>
        <translation>正在读取内核模块…</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Module collection stopped after a resource error.</source>
        <translation>模块收集因资源错误而停止。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/drivers_table.cpp" line="+172"/>
        <source>%1 shown</source>
        <translation>显示 %1 个</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_collector.cpp" line="+25"/>
        <source>Kernel modules for Linux %1</source>
        <translation>Linux %1 的内核模块</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installed-module inventory is unavailable; showing loaded modules only.</source>
        <translation>无法获取已安装模块清单；仅显示已加载的模块。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loaded-module states are unavailable; showing the on-disk inventory only.</source>
        <translation>无法获取已加载模块的状态；仅显示磁盘上的模块清单。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kernel modules could not be enumerated on this system.</source>
        <translation>无法枚举此系统上的内核模块。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · 已达到结果上限，计数为最小值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · The installed-module list stopped at %1 entries; modules that are not loaded may be missing from it.</source>
        <translation> · 已安装模块列表在 %1 个条目处截止；未加载的模块可能未包含在内。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Module collection worker could not be started.</source>
        <translation>无法启动模块收集工作进程。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_details.cpp" line="-18"/>
        <source>%1 · taint %2</source>
        <translation>%1 · 污染标记 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n references</source>
        <translation>
            <numerusform>%n 个引用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n references · %1</source>
        <translation>
            <numerusform>%n 个引用 · %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source version</source>
        <translation>源代码版本</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Depends on</source>
        <translation>依赖于</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This module is built into the kernel image, so it cannot be unloaded.</source>
        <translation>此模块内置于内核映像中，因此无法卸载。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other modules or kernel subsystems hold references to this module, so the kernel would refuse to unload it.</source>
        <translation>
            <numerusform>有 %n 个其他模块或内核子系统引用了此模块，因此内核会拒绝卸载它。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be done from here.</source>
        <translation>卸载内核模块需要管理员权限（modprobe -r），因此无法在此处执行。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Module details</source>
        <translation>模块详细信息</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+112"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+111"/>
        <source>Copy details</source>
        <translation>复制详细信息</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Unload</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Action unavailable</source>
        <translation>操作不可用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The module file is no longer on disk.</source>
        <translation>模块文件已不在磁盘上。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/drivers/module_texts.cpp" line="-15"/>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unloading</source>
        <translation>正在卸载</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proprietary</source>
        <translation>专有</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unsigned</source>
        <translation>未签名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In-tree</source>
        <translation>树内模块</translation>
    </message>
</context>
<context>
    <name>InstalledAppsWidget</name>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/appimage_trash_set.cpp" line="+70"/>
        <source>The AppImage and the desktop entries that launch it will be moved to the Trash, so this can be undone until you empty it. Documents and other files you created are left alone.</source>
        <translation>该 AppImage 及启动它的桌面条目将被移到回收站，因此在清空回收站之前可以撤消。你创建的文档和其他文件不受影响。</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+12"/>
        <source>These could not be removed:</source>
        <translation>以下项目无法移除：</translation>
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
        <translation>桌面条目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_app_uninstaller.cpp" line="+254"/>
        <source>The administrator prompt was dismissed.</source>
        <translation>管理员身份验证提示已被关闭。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The administrator password was not accepted, or no authentication agent was running to ask for it.</source>
        <translation>管理员密码未被接受，或没有正在运行的身份验证代理来请求密码。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 was uninstalled.</source>
        <translation>%1 已卸载。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="+156"/>
        <source>%1 could not be uninstalled.</source>
        <translation>无法卸载 %1。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/installed_apps_widget.cpp" line="+150"/>
        <source>Applications</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User installed</source>
        <translation>用户安装</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System installed</source>
        <translation>系统安装</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Installed applications</source>
        <translation>已安装的应用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+78"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Publisher</source>
        <translation>发布者</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Scope</source>
        <translation>范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Waiting for the installed-application census</source>
        <translation>正在等待已安装应用的统计结果</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show packages without desktop entries</source>
        <translation>显示没有桌面条目的软件包</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Application details</source>
        <translation>应用详细信息</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+166"/>
        <location line="+133"/>
        <source>Uninstall…</source>
        <translation>卸载…</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installation scope</source>
        <translation>安装范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installed</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <location line="+124"/>
        <location line="+11"/>
        <source>Scanning for installed applications…</source>
        <translation>正在扫描已安装的应用…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Uninstall %n Apps…</source>
        <translation>
            <numerusform>卸载 %n 个应用…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n selected</source>
        <translation>
            <numerusform>已选择 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Installed application inventory · showing last complete census</source>
        <translation>已安装应用清单 · 显示上次完整统计的结果</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed application inventory</source>
        <translation>已安装应用清单</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_plan.cpp" line="-81"/>
        <source>The package manager will remove it for every user of this computer. Your system may ask for an administrator&apos;s password first. KAVO cannot undo this.</source>
        <translation>软件包管理器将为此计算机上的所有用户移除它。系统可能会先要求输入管理员密码。KAVO 无法撤消此操作。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dnf also removes any installed package that depends on it, and the dependencies nothing else needs.</source>
        <translation>dnf 还会移除所有依赖它的已安装软件包，以及不再被其他软件包需要的依赖项。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KAVO could not find %1 on this system.</source>
        <translation>KAVO 在此系统上找不到 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO cannot tell which package installed %1, so it has no way to uninstall it.</source>
        <translation>KAVO 无法确定 %1 是由哪个软件包安装的，因此无法卸载它。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Uninstalling %1 needs administrator rights, which KAVO asks for through polkit&apos;s pkexec. This system does not have pkexec.</source>
        <translation>卸载 %1 需要管理员权限，KAVO 通过 polkit 的 pkexec 请求该权限。此系统没有 pkexec。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Flatpak will remove it for your account. Its data in your home folder is kept. KAVO cannot undo this.</source>
        <translation>Flatpak 将为你的账户移除它。它在你主目录中的数据会保留。KAVO 无法撤消此操作。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is an essential package, and removing it could leave the system unable to start. KAVO will not remove it.</source>
        <translation>%1 是必要的软件包，移除它可能导致系统无法启动。KAVO 不会移除它。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 belongs to the rpm package %2, which KAVO removes only through dnf, and this system does not have dnf.</source>
        <translation>%1 属于 rpm 软件包 %2，KAVO 只通过 dnf 移除此类软件包，而此系统没有 dnf。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/pages/installed_apps/uninstall_reports.cpp" line="+7"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… 以及另外 %n 个。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These packages will be removed as well:</source>
        <translation>以下软件包也将被移除：</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+58"/>
        <location line="+14"/>
        <source>Nothing Was Removed</source>
        <translation>未移除任何内容</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/installed_apps/uninstaller_seams.cpp" line="+22"/>
        <location line="+16"/>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstall %1?</source>
        <translation>要卸载 %1 吗？</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Uninstall %n applications?</source>
        <translation>
            <numerusform>要卸载 %n 个应用吗？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>They are removed one after another by the tool that installed each: package removals apply to every user of this computer and may each ask for an administrator&apos;s password, and AppImages go to the Trash. KAVO cannot undo a removal that does not go to the Trash.</source>
        <translation>它们将由各自的安装工具逐个移除：软件包的移除会作用于此计算机上的所有用户，且每次都可能要求输入管理员密码；AppImage 则会移到回收站。对于不进入回收站的移除，KAVO 无法撤消。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>These cannot be uninstalled and will be skipped:</source>
        <translation>以下项目无法卸载，将被跳过：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 applications were uninstalled.</source>
        <translation>已卸载 %2 个应用中的 %1 个。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Was Moved to the Trash</source>
        <translation>%1 已移到回收站</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 item, %1, moved to the Trash.</source>
        <translation>1 个项目（%1）已移到回收站。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n items, %1, moved to the Trash.</source>
        <translation>
            <numerusform>%n 个项目（%1）已移到回收站。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — 没有可读取的 skin.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — 无法读取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — 为其他版本编写</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — 不是有效的皮肤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — 与现有皮肤重名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — 图片过大，无法显示</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+45"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Floating</source>
        <translation>浮动</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>置顶</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>隐藏悬浮窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>将悬浮窗停放在桌面上，位于所有窗口之后</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>将悬浮窗显示为普通浮动窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>使悬浮窗始终位于其他所有窗口之上</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>已退出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>已挂起</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>僵尸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>未响应</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>磁盘读取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>磁盘写入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>虚拟内存</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FDs</source>
        <translation>文件描述符</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nice</source>
        <translation>Nice 值</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Applications</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+53"/>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+1"/>
        <source>Background processes</source>
        <translation>后台进程</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>磁盘指示灯</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash duration:</source>
        <translation>闪烁时长：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  未挂载</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  关闭</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>概览</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>功耗与频率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>飞行记录器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>基准测试</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>新建视频录制</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Task Manager KAVO 会录制所选页面，即使你在应用中切换到其他位置也会继续录制。点击状态栏中的停止键即可停止。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1（此计算机上不可用）</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Light colour</source>
        <translation>指示灯颜色</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>%1 (PID %2)</source>
        <extracomment>%1 process name, %2 process id</extracomment>
        <translation>%1（PID %2）</translation>
    </message>
    <message>
        <source>%1 (PID %2, user %3)</source>
        <extracomment>%1 process name, %2 process id, %3 the account the process runs as</extracomment>
        <translation>%1（PID %2，用户 %3）</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   未响应</translation>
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
        <translation>内存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>网络接口</translation>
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
        <translation>能耗</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/window/device_list.cpp" line="+148"/>
        <source>Thermals</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+48"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+136"/>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+2"/>
        <location line="+2"/>
        <source>Multiple</source>
        <translation>多个</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>此计算机不信任该服务器的证书。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>该服务器的证书是为其他名称颁发的。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>该服务器的证书已过期或尚未生效。请检查此计算机的日期和时间。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>该服务器的证书已被吊销。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>该服务器的证书不能用于保护服务器。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>该服务器的证书无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>与服务器的安全连接未通过安全检查。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>代理、VPN 或安全程序可能正在拦截安全连接。请联系其管理者，将 %1 排除在 HTTPS 检查之外。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>服务器返回了 HTTP 状态 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>无法解析服务器名称（DNS 查询失败）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>服务器拒绝了连接。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>与服务器的连接失败或被中断。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>服务器未及时响应。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>未找到可用的 TLS 库，因此无法建立安全连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>无法与服务器建立安全连接（TLS 握手失败）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>网络代理出错或拒绝了请求。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>服务器的响应超出了允许的大小。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>请求失败。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>更新服务器返回了此平台的无效发布信息。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>更新服务器返回了 HTTP %1。请稍后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>更新服务器返回的发布清单过大。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>更新请求超时。请稍后重试。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>更新服务器返回了空的发布清单。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>更新服务器提供了无效的下载链接。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_list_refresh.cpp" line="+66"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+20"/>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+136"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+26"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+47"/>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>没有可用的 Linux 设备</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>合并显示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>分开显示</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>处理器数量不可用</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n 个逻辑处理器</numerusform>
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
        <translation>物理磁盘</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>网络适配器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>发送: %1  接收: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>功耗访问受限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>功耗不可用</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>整机</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>温度不可用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>%1 设备</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+83"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>利用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>当前频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>功耗</translation>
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
        <translation>温度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>最大频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>显存频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>最大显存频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>功耗上限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>专用 GPU 内存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>共享 GPU 内存</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+276"/>
        <source>Video encode</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+2"/>
        <source>Video decode</source>
        <translation>视频解码</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>图形 API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>驱动程序版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>物理位置</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-85"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+106"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-26"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Link speed</source>
        <translation>链接速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>利用率历史记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>CPU 总利用率历史记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>内存利用率历史记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>磁盘活动时间历史记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>网络总吞吐量历史记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>GPU 利用率历史记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-2"/>
        <source>Power consumption</source>
        <translation>功耗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>CPU 和 SoC 热点温度历史记录</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-103"/>
        <source>Kernel</source>
        <translation>内核</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Instantaneous CPU utilization</source>
        <translation>CPU 实时利用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>内存实时利用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>磁盘实时活动</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>网络实时活动（相对于近期峰值）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>GPU 利用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>系统实时功耗（相对于近期峰值）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>CPU 和 SoC 热点温度</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>将图形更改为</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>总体利用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>逻辑处理器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>显示内核时间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>单个引擎</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/about_dialog.cpp" line="+41"/>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="+114"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+166"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy version and build information</source>
        <translation>复制版本和构建信息</translation>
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
        <translation>不可用</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>总读取量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>总写入量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>已格式化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>系统磁盘</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+67"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+38"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Logical block size</source>
        <translation>逻辑块大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>I/O 调度器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>平均响应</translation>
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
        <translation>SMART 来源</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>驱动器温度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>通电时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>已用寿命百分比</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>总接收量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>总发送量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>所有接口</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>信号强度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>硬件地址</translation>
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
        <translation>运行状态</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>受限来源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>所需访问权限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>最小权限途径</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+41"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-23"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="-35"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-1"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+3"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>进程</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-4"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="-165"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-1"/>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up time</source>
        <translation>正常运行时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>基准速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>插槽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>物理内核</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>虚拟化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>虚拟机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>调频驱动程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor</source>
        <translation>调速器</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+97"/>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+4"/>
        <source>Cached</source>
        <translation>已缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>已用交换空间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>已压缩</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slots used</source>
        <translation>已使用的插槽</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>外形规格</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>缓冲区</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="+7"/>
        <source>Shared</source>
        <translation>共享</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>内存 PSI some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>功耗</translation>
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
        <translation>电源</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>健康状况</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>散热状态</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="-27"/>
        <source>All CPUs Combined</source>
        <translation>所有 CPU 合并</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efficiency vs Performance</source>
        <translation>能效核与性能核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPUs Expanded</source>
        <translation>展开 CPU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Engines</source>
        <translation>引擎</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overall</source>
        <translation>总体</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+12"/>
        <source>% Utilization</source>
        <translation>利用率 %</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>% Utilization by processor class</source>
        <translation>各处理器类别利用率 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by logical processor</source>
        <translation>各逻辑处理器利用率 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>内存压力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>% Active time</source>
        <translation>活动时间 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>吞吐量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% Utilization by engine</source>
        <translation>各引擎利用率 %</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 processor utilization history graphs</source>
        <translation>%1 处理器利用率历史图表</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>选择 CPU 利用率的分组方式</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>选择 GPU 利用率的分组方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>GPU 图表模式</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>性能设备</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>选择一个 Linux 设备</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>GPU 引擎利用率历史记录</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>GPU 已用内存</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>GPU 内存使用历史记录</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>磁盘传输速率</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>磁盘读写吞吐量历史记录</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+1"/>
        <source>Write</source>
        <translation>写入</translation>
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
        <translation>性能核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>能效核</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>设置相关性失败：进程已退出</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>设置相关性成功</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>已对 %2 个线程中的 %1 个设置相关性</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>设置相关性失败：访问被拒绝</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>设置相关性失败</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>必须至少保留选中一个处理器</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+51"/>
        <source>Force terminate process</source>
        <translation>强制结束进程</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>要强制结束 %1 吗？它没有机会进行清理，未保存的数据将会丢失。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>要强制结束所选进程吗？它没有机会进行清理，未保存的数据将会丢失。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>结束进程</translation>
    </message>
    <message numerus="yes">
        <location line="-14"/>
        <source>Force terminate the %n selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>
            <numerusform>要强制结束所选的 %n 个进程吗？这些进程没有机会进行清理，未保存的数据将会丢失。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Terminate the %n selected processes? Unsaved data may be lost.</source>
        <translation>
            <numerusform>要结束所选的 %n 个进程吗？未保存的数据可能会丢失。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>要结束 %1 吗？未保存的数据可能会丢失。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>要结束所选进程吗？未保存的数据可能会丢失。</translation>
    </message>
    <message>
        <location line="+251"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>强制结束</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+155"/>
        <source>Terminate</source>
        <translation>结束</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>挂起</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>设置优先级</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>打开文件所在的位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>在线搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>复制进程名称</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>操作不可用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>此项目的可执行文件路径不可用。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+160"/>
        <source>Go to details</source>
        <translation>转到详细信息</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="+98"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>该进程已退出，或其进程 ID 已被重用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>“在报告中显示 KAVO”关闭时，KAVO 不会在“进程”中列出自身。要开启吗？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>“隐藏内核线程”开启时，“进程”不会列出内核线程。要关闭吗？</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>强制结束进程树</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>结束进程树</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1：未选中可结束的项目</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>This terminates the selected process and its %n descendants. Continue?</source>
        <translation>
            <numerusform>此操作将结束所选进程及其 %n 个子进程。要继续吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>This force quits the selected process and its %n descendants.</source>
        <translation>
            <numerusform>此操作将强制结束所选进程及其 %n 个子进程。</numerusform>
        </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>此操作将结束所选的 %1 个进程及其子进程：共 %2 个进程。要继续吗？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>此操作将强制结束所选的 %1 个进程及其子进程：共 %2 个进程。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>它们将被立即停止，没有机会进行清理。未保存的数据将会丢失。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>进程树</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>平滑 CPU 读数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>显示已退出的进程</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>服务操作不可用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>服务操作已在进行中</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>服务操作队列繁忙</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+284"/>
        <source>%1 succeeded</source>
        <translation>%1 成功</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-2"/>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>启动和停止服务需要 systemd。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>复制服务名称</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>启动“%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>停止“%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>重新启动“%1”</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+12"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-143"/>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+144"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+21"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+39"/>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>父进程</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU time</source>
        <translation>CPU 时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kernel time</source>
        <translation>内核时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User time</source>
        <translation>用户时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak memory</source>
        <translation>内存峰值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual</source>
        <translation>虚拟内存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File descriptors</source>
        <translation>文件描述符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice</source>
        <translation>Nice 值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cgroup</source>
        <translation>Cgroup</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image path</source>
        <translation>映像路径</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-5"/>
        <location line="+6"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</source>
        <translation>“服务”无法读取此系统所用的服务管理器。支持的服务管理器有 systemd、SysVinit、OpenRC 和 runit。</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+83"/>
        <source>Start / Stop</source>
        <translation>启动 / 停止</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+4"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+12"/>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-7"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+8"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — 正在启动…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — 正在停止…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>单元名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="+6"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-2"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="+130"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+1"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unit file</source>
        <translation>单元文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="-35"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>显示字体</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Celsius (°C)</source>
        <translation>摄氏度 (°C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fahrenheit (°F)</source>
        <translation>华氏度 (°F)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>高频视觉效果</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>在两次数据更新之间平滑移动图表和仪表指针。关闭后仅在有新数据时重绘，以尽量减少 CPU 占用。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>突出显示进程更新</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>当进程的排名或数值发生变化时，其所在行会短暂高亮，然后渐隐。关闭后进程列表保持静止；数值的更新频率不变。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>以对话框显示设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>在浮动面板而非此页面中打开设置，以便同时使用应用程序的其他部分。每项设置在更改后立即生效，因此面板无需保存——完成后关闭即可。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>字节/秒 (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>比特/秒 (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>网络吞吐量</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>打开皮肤文件夹</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>悬浮窗不透明度</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>鼠标指向悬浮窗时完全不透明</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>悬浮窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>悬浮窗皮肤</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>部分皮肤无法加载：
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>概览</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>启动应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast — 4/sec</source>
        <translation>快速 — 4 次/秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>高 — 2 次/秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>正常 — 1 次/秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>慢速 — 0.5 次/秒</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>按颜色区分图表</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>在概览图表中使用虚线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>平滑图表曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>压缩较早的历史记录</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>历史记录倍数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>较早的时间段会被平滑压缩。在 15× 时，四个等宽区域分别容纳 1×、2×、4× 和 8× 的历史记录；实时区域（最近的四分之一）与网格保持 1:1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>每次更新的像素数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>每次数据更新时图表前移的像素数；两次更新之间的移动以整像素步进呈现。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>实时更新速度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>默认起始页</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>在报告中显示 KAVO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>隐藏内核线程</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>在“概览”和“进程”列表中不显示内核自身的线程，例如 kworker。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>按核心统计 CPU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>以逻辑核心为单位显示 CPU 使用率：一个核心满载为 100%，五个核心满载为 500%。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>使窗口始终位于其他窗口之上。某些 Linux 桌面由其窗口管理器自行决定这一点，会忽略此请求。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>实时遥测图标</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+164"/>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="+65"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>通知区域项目</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>你选择的每个指标都会在通知区域中拥有自己的图标，并在窗口隐藏时继续更新。右键单击任一图标可更改选择。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>关闭窗口会将其隐藏到通知区域；要退出，请从图标菜单中选择“关闭”。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>当前没有可用的通知区域。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>此桌面未提供 GlobalShortcuts 门户会话，因此无法在此处绑定快捷键。请改为在桌面自身的键盘设置中为应用程序的“唤出”操作绑定按键。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>正在询问桌面该快捷键是否已绑定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Ctrl+Shift+Esc 目前不能唤出窗口。开启此项会请求桌面进行绑定；某些桌面会打开其自身的快捷键设置来征求确认，此后由桌面保留该绑定。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>正在等待桌面响应。如果桌面打开了其快捷键设置，请在那里批准该快捷键。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>Task Manager KAVO 运行时，在任何位置按 %1 都可唤出窗口。桌面会保留该绑定，并在每次启动时恢复。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>Task Manager KAVO 运行时，在任何位置使用桌面快捷键都可唤出窗口。桌面会保留该绑定，并在每次启动时恢复。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>桌面的批准已取消，因此未绑定任何快捷键。再次开启快捷键即可重新请求。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>桌面未绑定该快捷键。其他应用程序可能已占用 Ctrl+Shift+Esc；请在桌面自身的键盘设置中选择其他触发键。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>桌面尚未响应。如果其快捷键设置仍处于打开状态，请在那里完成操作：批准后仍会自动生效。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>使用 Ctrl+Shift+Esc 打开</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>图表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>窗口管理</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>无法更改“%1”的启用状态。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>复制命令行</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Identity</source>
        <translation>标识</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>发布者</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="-2"/>
        <source>Enable / Disable</source>
        <translation>启用 / 禁用</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_details.cpp" line="-15"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>GPU 温度</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>负载需求 %1 · 内存停顿 %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>接收 %1 · 发送 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>刻度 %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>读 %1 · 写 %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART：错误</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART：正常</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>GPU 功耗：%1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>解释系统压力</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>在“性能”页上显示 %1</translation>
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
        <translation>系统压力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>系统压力 %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>就绪！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>正在等待所有传感器报告...</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>实线：利用率；虚线：温度；点线：内核 CPU。</translation>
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
        <translation>频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>CPU 频率</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>CPU 利用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>CPU 利用率和温度历史记录</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %n CPU Processes</source>
        <translation>
            <numerusform>CPU 占用前 %n 的进程</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>显示“进程”页</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>内存利用率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>已用物理内存</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>内存利用率</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>固定满量程刻度</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>CPU 概览</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>CPU 历史记录</translation>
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
        <translation>交换空间</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+88"/>
        <source>CRITICAL</source>
        <translation>严重</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGH</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELEVATED</source>
        <translation>偏高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</source>
        <translation>每个信号都按各平台压力磁贴共用的严重程度等级定级：低于第一个阈值为“低”，在仪表上从 %1 起为“偏高”，从 %2 起为“高”，从 %3 起为“严重”。分数较高的信号决定卡片的级别。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>负载需求：%1（%2）
一分钟 Linux 平均负载（可运行或处于不可中断等待状态的任务）÷ %3 个逻辑处理器 × 100。从 %4 起为“偏高”，从 %5 起为“高”，从 %6 起为“严重”。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>内存停顿：%1（%2）
Linux PSI ‘some’ avg10：过去 10 秒内至少有一个任务因等待内存而停顿的时间所占百分比。从 %3 起为“偏高”，从 %4 起为“高”，从 %5 起为“严重”。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Primary driver: %1</source>
        <translation>主要因素：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory stalls</source>
        <translation>内存停顿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>负载需求</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>当前内存主要占用者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>当前 CPU 主要占用者</translation>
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
        <translation>以上为当前的主要占用者。平均负载包括可运行和处于不可中断等待的任务，而且平均负载和 PSI 描述的都是一段时间窗口，二者都无法精确归因于此刻。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>GPU 使用率仅针对你自己的进程进行测量。其他用户的进程和系统进程显示为短划线。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>平均内存使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>平均 CPU 使用</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Top %n Mem Processes</source>
        <translation>
            <numerusform>内存占用前 %n 的进程</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>系统信息类别</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/process_details/process_details_dialog.cpp" line="+0"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>复制此节</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>导出类别…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>导出全部系统信息…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>导出系统信息</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+26"/>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>注销</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>发送消息</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>切换用户账户</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>管理用户账户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>复制用户名</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_details_pane.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-13"/>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>无法锁定会话。</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>此操作将结束你自己的会话，Task Manager KAVO 也会随之关闭。要继续吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>此操作将结束该会话，并关闭其中运行的所有程序。要继续吗？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>无法注销该会话。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>向 %1 发送消息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>消息将以桌面通知的形式显示。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>无法发送消息。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>此桌面不支持切换用户账户。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>无法切换到登录屏幕。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>无法打开用户账户设置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>未安装用户账户设置面板。</translation>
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
        <translation>正在加载…</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter environment</source>
        <translation>筛选环境变量</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open ports, sockets, and files</source>
        <translation>打开的端口、套接字和文件</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>SSD 空间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>CPU 仪表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>CPU 核心</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>GPU 历史记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>已用内存</translation>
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
        <translation>设置…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>隐藏侧边栏</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>进程视图(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>筛选当前表格</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>按名称、用户或 PID 筛选</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>运行新任务(&amp;N)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>显示侧边栏</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>CPU 封装</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>运行新任务(&amp;N)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>新建视频录制(&amp;V)…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>以管理员身份运行(&amp;A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>增大文字</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+193"/>
        <location line="+189"/>
        <source>Displa&amp;y Color</source>
        <translation>显示颜色(&amp;Y)</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="+1"/>
        <source>&amp;Popout</source>
        <translation>悬浮窗(&amp;P)</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/window/self_test/appearance_probes.cpp" line="-282"/>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>设置(&amp;T)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>上一页(&amp;V)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>下一页(&amp;X)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>合并显示磁盘(&amp;D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>合并显示网络(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>合并显示 GPU(&amp;G)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>磁盘指示灯设置(&amp;L)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>隐藏侧边栏(&amp;H)</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>隐藏状态栏(&amp;B)</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>显示侧边栏(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>显示状态栏(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>退出全屏(&amp;F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>性能(&amp;P)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>基准测试(&amp;B)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>磁盘空间(&amp;D)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>检查更新(&amp;U)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>提供反馈(&amp;P)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>隐私承诺(&amp;V)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>关于 Task Manager KAVO(&amp;A)…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>此会话没有可用于打开链接的浏览器。地址已复制到剪贴板：

%1</translation>
    </message>
    <message>
        <source>This session has no file manager to open a folder with. The path has been copied to the clipboard:

%1</source>
        <translation>此会话没有可用于打开文件夹的文件管理器。路径已复制到剪贴板：

%1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>&amp;Start Scan</source>
        <translation>开始扫描(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;ume Scan</source>
        <translation>继续扫描(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>暂停扫描(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>停止扫描(&amp;T)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>你正在运行最新版本。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>KAVO %1 现已推出。

要打开 KAVO 下载页面吗？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>下载页面地址不是 https 网址，因此未打开：

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO 无法检查更新。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>停止视频录制</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>正在完成录制…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>正在开始录制…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>无法创建录制文件夹。</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>无法将录制内容写入 %1。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>录制已保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 已保存到 %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>录制失败</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>屏幕保护程序需要 OpenGL 3.3，但图形驱动程序无法为此显示器提供。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>无法启动屏幕保护程序。请重新构建或重新安装 KAVO。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>屏幕保护程序意外停止。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>KAVO 屏幕保护程序</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>任务管理器页面</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>颜色(&amp;C)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>筛选启动应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>筛选用户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>筛选服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>按进程名称筛选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>筛选应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>筛选驱动程序</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_sample_worker.cpp" line="-60"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-39"/>
        <source>Process actions unavailable</source>
        <translation>进程操作不可用</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+5"/>
        <source>Process action queue is busy</source>
        <translation>进程操作队列繁忙</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+47"/>
        <source>Create process sample</source>
        <translation>创建进程样本</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file was written to:
%1</source>
        <translation>文件已写入：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample report could not be written to %1.</source>
        <translation>无法将样本报告写入 %1。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>以管理员身份运行</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>无法启动提权实例。以管理员身份运行客户端需要 polkit 的 pkexec。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>无法启动提权实例。polkit 未授权：此会话中可能没有身份验证代理。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>无法持久保存设置</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings could not be loaded: unknown settings error</source>
        <translation>无法加载设置：未知的设置错误</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Settings could not be loaded: %1</source>
        <translation>无法加载设置：%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+74"/>
        <source>Open Provider Diagnostics</source>
        <translation>打开提供程序诊断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>提供程序诊断</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>正在等待 Linux 提供程序</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n 个提供程序不可用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n 个提供程序性能降级</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>本机提供程序运行正常</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>打开提供程序诊断：%1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 • %n processes</source>
        <translation>
            <numerusform>%1 • %n 个进程</numerusform>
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
        <translation> • 第 %1 代</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="-2"/>
        <source>Power &amp; Freq</source>
        <translation>功耗与频率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>飞行记录器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>已安装的应用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benchmarks</source>
        <translation>基准测试</translation>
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
        <translation>Linux 客户端无法启动：%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>[Administrator]</source>
        <translation>[管理员]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Linux 提供程序不可用</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Linux 提供程序失败：%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.cpp" line="+38"/>
        <source>%1 — Native Qt6 AppImage</source>
        <translation>%1 — 原生 Qt6 AppImage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Native Qt6 .deb package</source>
        <translation>%1 — 原生 Qt6 .deb 软件包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — Native Qt6</source>
        <translation>%1 — 原生 Qt6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/about/version_identity.h" line="+22"/>
        <source>Task Manager KAVO is free software, provided as is, without warranty of any kind.</source>
        <translation>Task Manager KAVO 是自由软件，按“原样”提供，不附带任何形式的担保。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_rows.cpp" line="-127"/>
        <source>Sleeping</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspended</source>
        <translation>已挂起</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>僵尸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>未响应</translation>
    </message>
    <message>
        <location line="+120"/>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="+17"/>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full name</source>
        <translation>全名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>主目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_presentation.cpp" line="-80"/>
        <source>Access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sockets</source>
        <comment>open network or local sockets of a process</comment>
        <translation>套接字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pipes</source>
        <translation>管道</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>… %1 more bytes</source>
        <translation>… 还有 %1 字节</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The process exited before its details could be read.</source>
        <translation>进程在读取其详细信息之前已退出。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_rows.cpp" line="-3"/>
        <source>Architecture</source>
        <translation>架构</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Private memory</source>
        <translation>专用内存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page faults</source>
        <translation>页面错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk read</source>
        <translation>磁盘读取</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk write</source>
        <translation>磁盘写入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read operations</source>
        <translation>读取操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write operations</source>
        <translation>写入操作</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base priority</source>
        <translation>基本优先级</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-4"/>
        <source>Colour strength: %1 of 11</source>
        <translation>颜色强度：%1（共 11 级）</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use system setting</source>
        <translation>使用系统设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App theme</source>
        <translation>应用主题</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VFD Text</source>
        <translation>VFD 文字</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour strength</source>
        <translation>颜色强度</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Visual Bloom</source>
        <translation>光晕效果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale the phosphor glow on meters and graph lines</source>
        <translation>调整仪表和图表线条上荧光光晕的强度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High contrast is on</source>
        <translation>高对比度已开启</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="-113"/>
        <location line="+5"/>
        <source>Run new task</source>
        <translation>运行新任务</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the name of a program, and it will be run:</source>
        <translation>输入要运行的程序名称：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not run &quot;%1&quot;.</source>
        <translation>无法运行“%1”。</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>主要进程</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>系统信息</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>基准测试进度</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>文件夹大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>球形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>方块</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>主目录</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>所有磁盘</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>已过时</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (已过时)</translation>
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
        <translation>磁盘</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+1"/>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+0"/>
        <source>KAVO Score</source>
        <translation>KAVO 分数</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>CPU 基准测试</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>GPU 基准测试</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>磁盘基准测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>互联网基准测试</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+118"/>
        <source>% Utilization by core</source>
        <translation>各核心利用率 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>各引擎利用率 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>性能核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>CPU 核心</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Efficiency cores</source>
        <translation>能效核</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>GPU 核心</translation>
    </message>
    <message numerus="yes">
        <location line="-5"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%n cores</source>
        <translation>
            <numerusform>%n 个核心</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+7"/>
        <source>%n engines</source>
        <translation>
            <numerusform>%n 个引擎</numerusform>
        </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Neural Engine</source>
        <translation>神经网络引擎</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media Engine</source>
        <translation>媒体引擎</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 total</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>温度</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n sensors</source>
        <translation>
            <numerusform>%n 个传感器</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>各传感器温度</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>%1 历史记录</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="+16"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1，平均 %2，峰值 %3</translation>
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
        <translation>回放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>录制中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>未保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>重试保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>实时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n samples</source>
        <translation>
            <numerusform>%n 个样本</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>已达到安全捕获上限；请停止以保存已收集的样本。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>正在等待遥测数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>本机</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>%1 个性能核 • %2 个能效核 • %3 个 GPU 引擎</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>%1 个 CPU 核心 • %2 个 GPU 引擎</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>录制于 %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>请先关闭回放，再开始录制。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>正在等待第一个遥测样本。</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>选择要回放的飞行记录器跟踪文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>KAVO 飞行记录器 (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>无法创建录制文件夹。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>级别（能效偏好）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>利用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Throughput</source>
        <translation>吞吐量</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>正在等待…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>CPU 概览</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="-279"/>
        <source>Linux process details…</source>
        <translation>Linux 进程详细信息…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+28"/>
        <source>Terminate (SIGTERM)</source>
        <translation>结束 (SIGTERM)</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Terminate selected (SIGTERM)</source>
        <translation>结束所选进程 (SIGTERM)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate (SIGKILL)</source>
        <translation>强制结束 (SIGKILL)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force terminate selected (SIGKILL)</source>
        <translation>强制结束所选进程 (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End process tree</source>
        <translation>结束进程树</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End selected process trees</source>
        <translation>结束所选进程树</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force quit process tree</source>
        <translation>强制结束进程树</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force quit selected process trees</source>
        <translation>强制结束所选进程树</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend (SIGSTOP)</source>
        <translation>挂起 (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suspend selected (SIGSTOP)</source>
        <translation>挂起所选进程 (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume (SIGCONT)</source>
        <translation>恢复 (SIGCONT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resume selected (SIGCONT)</source>
        <translation>恢复所选进程 (SIGCONT)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send signal</source>
        <translation>发送信号</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interrupt (SIGINT)</source>
        <translation>中断 (SIGINT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hang up (SIGHUP)</source>
        <translation>挂断 (SIGHUP)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop (SIGSTOP)</source>
        <translation>停止 (SIGSTOP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue (SIGCONT)</source>
        <translation>继续 (SIGCONT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kill (SIGKILL)</source>
        <translation>杀死 (SIGKILL)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nice priority</source>
        <translation>Nice 优先级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal (0)</source>
        <translation>正常 (0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low priority (10)</source>
        <translation>低优先级 (10)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest priority (19)</source>
        <translation>最低优先级 (19)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location line="+5"/>
        <source>Set affinity</source>
        <translation>设置相关性</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unavailable on systems with more than %1 processors</source>
        <translation>在处理器数量超过 %1 个的系统上不可用</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Threads differ; showing their combined affinity</source>
        <translation>各线程的相关性不同；显示其合并结果</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All processors</source>
        <translation>所有处理器</translation>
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
        <translation>创建进程样本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>打开文件所在的位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search online</source>
        <translation>在线搜索</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy process name</source>
        <translation>复制进程名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process tree</source>
        <translation>进程树</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Smooth CPU readings</source>
        <translation>平滑 CPU 读数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show exited processes</source>
        <translation>显示已退出的进程</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expand all</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collapse all</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop following</source>
        <translation>停止跟随</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow process</source>
        <translation>跟随进程</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resource values</source>
        <translation>资源数值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Values</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percents</source>
        <translation>百分比</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Task Manager KAVO 正在录制。点击可停止。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>已有录制正在进行。</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>录制从未开始。</translation>
    </message>
    <message>
        <source>Benchmark tests</source>
        <translation>基准测试项目</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> 基准测试仪表</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+55"/>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>清除历史记录…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>基准测试运行完成后会显示在这里。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>日期,%1 (%2),%3 (%4),备注</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>要清除基准测试历史记录吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>此操作将删除所有已记录的运行和备注，且无法撤消。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>基准测试历史记录未保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>之前的历史记录文件仍完好无损。请检查可用磁盘空间和权限，然后选择“重试”。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>KAVO 分数 %1</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>CPU:</source>
        <translation>CPU：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU:</source>
        <translation>GPU：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk:</source>
        <translation>磁盘：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>单核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multi</source>
        <translation>多核</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+103"/>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+328"/>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+37"/>
        <source>Run All Benchmarks</source>
        <translation>运行全部基准测试</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>KAVO 分数以 %1 为基准 100；CPU、GPU 和磁盘分数均相对于该计算机。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>分数仅在同一版本、同一平台内可比。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>当前版本：%1 %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-21"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-29"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-181"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+34"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running all benchmarks…</source>
        <translation>正在运行全部基准测试…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Complete</source>
        <translation>已完成</translation>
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
        <translation>启动</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>单核</translation>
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
        <translation>多核</translation>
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
        <translation>正在测试单个 CPU 核心…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>CPU 测试失败：无法启动工作进程</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>CPU 测试失败：工作进程资源错误</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>正在测试所有 CPU 核心…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>测试完成</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-283"/>
        <source>could not determine free space</source>
        <translation>无法确定可用空间</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough free space in the selected folder</source>
        <translation>所选文件夹中的可用空间不足</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+43"/>
        <source>Writing test file…</source>
        <translation>正在写入测试文件…</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>the benchmark file could not be created (%1)</source>
        <translation>无法创建基准测试文件（%1）</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+13"/>
        <source>writing the benchmark file failed</source>
        <translation>写入基准测试文件失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>flushing the benchmark file failed</source>
        <translation>将基准测试文件刷写到磁盘失败</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+45"/>
        <source>Reading test file…</source>
        <translation>正在读取测试文件…</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>the benchmark file could not be reopened for reading</source>
        <translation>无法重新打开基准测试文件进行读取</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+18"/>
        <source>reading the benchmark file failed</source>
        <translation>读取基准测试文件失败</translation>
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
        <translation>测试文件夹：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>选择基准测试文件夹</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>正在检查可用空间…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>磁盘测试失败：无法启动工作进程</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>磁盘测试失败：%1</translation>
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
        <translation>GPU 测试失败：%1</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>无法创建离屏 OpenGL 表面。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+163"/>
        <source>Testing GPU compute…</source>
        <translation>正在测试 GPU 计算性能…</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>GPU 测试失败：无法启动工作进程</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OpenGL 4.3 is unavailable on this system.</source>
        <translation>此系统不支持 OpenGL 4.3。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The offscreen OpenGL context could not be made current.</source>
        <translation>无法将离屏 OpenGL 上下文设为当前上下文。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The OpenGL benchmark shaders could not be compiled.</source>
        <translation>无法编译 OpenGL 基准测试着色器。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The offscreen OpenGL target is incomplete.</source>
        <translation>离屏 OpenGL 渲染目标不完整。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Testing GPU graphics…</source>
        <translation>正在测试 GPU 图形性能…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>本次测量的是 %1，这是在 CPU 而非 GPU 上运行的软件渲染器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>测试完成。%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-197"/>
        <source>Download</source>
        <translation>下载</translation>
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
        <translation>上传</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>not enough memory for the upload payload</source>
        <translation>内存不足，无法生成上传数据</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>正在测试上传速度…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>正在测试下载速度…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>下载测试未收到可用数据。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>上传测试未发送可用数据。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>互联网测试失败：%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>磁盘活动指示灯</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>使用左右方向键选择磁盘，然后按 Enter 键打开。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+153"/>
        <source>Couldn&apos;t locate the scan history folder.</source>
        <translation>找不到扫描历史记录文件夹。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because the scan id is malformed.</source>
        <translation>无法保存扫描历史记录，因为扫描 ID 格式错误。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t save scan history because its folder contains too many entries to manage safely.</source>
        <translation>无法保存扫描历史记录，因为其文件夹中的条目过多，无法安全管理。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history because the retained result exceeds the 16 MiB safety limit.</source>
        <translation>无法保存扫描历史记录，因为保留的结果超过了 16 MiB 的安全上限。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t save scan history: the snapshot file could not be written.</source>
        <translation>无法保存扫描历史记录：无法写入快照文件。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>无法读取扫描历史记录文件夹，或其中条目过多，无法安全管理。</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n 个已保存的扫描无法读取，未列出。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>磁盘使用情况图</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-89"/>
        <source>Finished scans are saved here.</source>
        <translation>完成的扫描会保存在这里。</translation>
    </message>
    <message>
        <location line="+83"/>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+142"/>
        <source>Disk Space</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>要清除扫描历史记录吗？</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>将删除 %n 个已保存的扫描。此操作无法撤消。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-184"/>
        <source>Waiting for telemetry</source>
        <translation>正在等待遥测数据</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>实时</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>回放…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>关闭回放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>回放位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>拖动以在录制内容中移动</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Performance cores</source>
        <translation>性能核</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>能效核</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU cores</source>
        <translation>GPU 核心</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural Engine</source>
        <translation>神经网络引擎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Engine</source>
        <translation>媒体引擎</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermals</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>未保存的飞行记录器跟踪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>无法保存飞行记录器跟踪。要关闭并丢弃已捕获的跟踪吗？</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>功耗和频率传感器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+58"/>
        <location line="+18"/>
        <source>CPU core activity</source>
        <translation>CPU 核心活动</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_process_section.cpp" line="+69"/>
        <source>TOP 0 PROCESSES</source>
        <translation>前 0 个进程</translation>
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
        <translation>打开“进程”页</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>TOP %1 PROCESS</source>
        <translation>前 %1 个进程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP %1 PROCESSES</source>
        <translation>前 %1 个进程</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1, CPU %2</source>
        <translation>%1，CPU %2</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>MEM</source>
        <translation>内存</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-68"/>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+0"/>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+1"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TEMP</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISK</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NET</source>
        <translation>网络</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>功耗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>警报</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>温度警报</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+65"/>
        <source>%1 performance</source>
        <translation>%1 性能</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 performance, %2</source>
        <translation>%1 性能，%2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CPU core activity, unavailable</source>
        <translation>CPU 核心活动，不可用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU core activity, %1 logical processors</source>
        <translation>CPU 核心活动，%1 个逻辑处理器</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>R: %1</source>
        <translation>读: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W: %1</source>
        <translation>写: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 performance, %2, %3</source>
        <translation>%1 性能，%2，%3</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+28"/>
        <location line="+132"/>
        <source>KAVO Popout</source>
        <translation>KAVO 悬浮窗</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Change popout placement and skin</source>
        <translation>更改悬浮窗位置和皮肤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>关闭悬浮窗</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>即将开始录制…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>%1 后开始录制</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>录制控制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>按空格键开始或停止录制当前页面。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>录制时间 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>未在录制</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>所选项详细信息</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>请选择单个条目以查看详细信息。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>性能历史图表</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>点击查看历史记录</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1, average %2, peak %3</source>
        <translation>%1，平均 %2，峰值 %3</translation>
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
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+170"/>
        <source>The scan finished with skipped items. Show details.</source>
        <translation>扫描已完成，但跳过了部分项目。显示详细信息。</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n folder(s) could not be read, so the total is a floor.</source>
        <translation>
            <numerusform>有 %n 个文件夹无法读取，因此总计只是下限。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For example %1.</source>
        <translation>例如 %1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is readable only by the system.</source>
        <translation>它只能由系统读取。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>They are readable only by the system.</source>
        <translation>它们只能由系统读取。</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Some items could not be read, so the total is a floor.</source>
        <translation>部分项目无法读取，因此总计只是下限。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Scan finished with skipped items</source>
        <translation>扫描已完成，但跳过了部分项目</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan has finished. These items could not be counted, so the total is incomplete.</source>
        <translation>扫描已完成。以下项目无法计入，因此总计不完整。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up to eight examples are shown. Some system-protected or unavailable items may still be skipped.</source>
        <translation>最多显示八个示例。部分受系统保护或不可用的项目仍可能被跳过。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="-258"/>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanned</source>
        <translation>已扫描</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk scan progress</source>
        <translation>磁盘扫描进度</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>What the scan measures.</source>
        <translation>扫描所测量的对象。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View:</source>
        <translation>视图：</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+142"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Press Start to measure this disk.</source>
        <translation>按“启动”以测量此磁盘。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Largest Files</source>
        <translation>最大的文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stop scanning %1?</source>
        <translation>要停止扫描 %1 吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan is %1% through. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>扫描已完成 %1%。停止后，已测量的内容会保留在屏幕上，但不会保存到历史记录中。</translation>
    </message>
    <message>
        <source>%1 across %2 measured so far. Stopping keeps what has been measured so far on screen, but does not save it to history.</source>
        <translation>目前已测量 %2，共 %1。停止后，已测量的内容会保留在屏幕上，但不会保存到历史记录中。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop Scanning</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep Scanning</source>
        <translation>继续扫描</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/diskspace/disk_space_page_refresh.cpp" line="-49"/>
        <source>%n mounted filesystems</source>
        <translation>
            <numerusform>%n 个已挂载的文件系统</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of %2 used, %3 free</source>
        <translation>已用 %1 / %2，可用 %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Capacity unavailable</source>
        <translation>容量不可用</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n file types</source>
        <translation>
            <numerusform>%n 种文件类型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n folders</source>
        <translation>
            <numerusform>最大的 %n 个文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Largest %n files</source>
        <translation>
            <numerusform>最大的 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paused — %1 across %2 so far</source>
        <translation>已暂停 — 目前 %2，共 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scanning — %1 across %2 so far</source>
        <translation>正在扫描 — 目前 %2，共 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2 across %3</source>
        <translation>%1 — %3，共 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped — %1 across %2 measured</source>
        <translation>已停止 — 已测量 %2，共 %1</translation>
    </message>
    <message>
        <source>Scan abandoned: a folder did not respond</source>
        <translation>已放弃扫描：某个文件夹没有响应</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s) could not be measured</source>
        <translation>
            <numerusform>%n 个项目无法测量</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="-55"/>
        <source>Not scanned yet</source>
        <translation>尚未扫描</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largest Types</source>
        <translation>最大的类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest Folders</source>
        <translation>最大的文件夹</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Couldn&apos;t load the saved scan of %1: its file is missing or unreadable.</source>
        <translation>无法加载 %1 的已保存扫描：其文件缺失或无法读取。</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Couldn&apos;t delete the saved scan of %1.</source>
        <translation>无法删除 %1 的已保存扫描。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page_run.cpp" line="+45"/>
        <source>Choose Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose a folder to measure</source>
        <translation>选择要测量的文件夹</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Disk scan failed: worker could not be started</source>
        <translation>磁盘扫描失败：无法启动工作进程</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Disk scan failed: worker resource error</source>
        <translation>磁盘扫描失败：工作进程资源错误</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_interlude.cpp" line="+35"/>
        <source>Easter egg</source>
        <translation>彩蛋</translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>主要进程</translation>
    </message>
    <message>
        <source>Benchmark history</source>
        <translation>基准测试历史记录</translation>
    </message>
    <message>
        <source>Scan history</source>
        <translation>扫描历史记录</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Start scan</source>
        <translation>启动扫描</translation>
    </message>
    <message>
        <source>Start measuring this disk</source>
        <translation>启动测量此磁盘</translation>
    </message>
    <message>
        <source>the user-side helper is not running</source>
        <translation>用户端辅助进程未在运行</translation>
    </message>
    <message>
        <source>the user-side helper has ended</source>
        <translation>用户端辅助进程已结束</translation>
    </message>
    <message>
        <source>the user-side helper did not answer in time</source>
        <translation>用户端辅助进程未及时响应</translation>
    </message>
    <message>
        <source>the user-side helper answered out of turn</source>
        <translation>用户端辅助进程的响应顺序错乱</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a file</source>
        <translation>用户端辅助进程交回的不是文件</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a folder</source>
        <translation>用户端辅助进程交回的不是文件夹</translation>
    </message>
    <message>
        <source>KAVO logo</source>
        <translation>KAVO 徽标</translation>
    </message>
    <message>
        <source>the user-side helper handed over something other than a socket</source>
        <translation>用户端辅助进程交回的不是套接字</translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="+598"/>
        <source>Remote connections</source>
        <translation>远程连接</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_connections_card.cpp" line="-375"/>
        <source>Allow Remote Connections</source>
        <translation>允许远程连接</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The pairing data could not be saved.</source>
        <translation>无法保存配对数据。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones cannot discover this computer because the Avahi service is not running. Type the address shown above on the phone instead.</source>
        <translation>由于 Avahi 服务未运行，手机无法发现此计算机。请改为在手机上输入上方显示的地址。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pairing is confirmed by comparing a code shown on both screens, so nothing secret crosses the network. Everything after that is encrypted to the phone that paired.</source>
        <translation>配对通过比对两个屏幕上显示的代码来确认，因此不会有任何机密信息经过网络传输。此后的所有通信都会加密，只有已配对的手机能够解密。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Pair a Phone…</source>
        <translation>配对手机…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opens a three-minute window. Only during it can a new phone pair, and only during it does this computer make itself visible to phones on the network.</source>
        <translation>打开一个三分钟的时间窗口。只有在此期间，新手机才能配对，此计算机也只有在此期间才会对网络上的手机可见。</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+264"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Check that this code is the one on the phone, then confirm. If they differ, something else is on the line — do not confirm.</source>
        <translation>请核对此代码与手机上显示的代码是否一致，然后确认。如果两者不同，说明连接中有其他设备介入——请勿确认。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>They match — pair</source>
        <translation>一致 — 配对</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They do not match</source>
        <translation>不一致</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Identity…</source>
        <translation>重置身份…</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Paired phones</source>
        <translation>已配对的手机</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forget All</source>
        <translation>全部忘记</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No network address found. Connect this computer to a network.</source>
        <translation>未找到网络地址。请将此计算机连接到网络。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>None yet.</source>
        <translation>暂无。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops this phone connecting until it is paired again.</source>
        <translation>阻止此手机连接，直到重新配对。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No phone is watching.</source>
        <translation>没有手机正在查看。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset the remote identity?</source>
        <translation>要重置远程身份吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved identity cannot be read, so no phone can connect. Resetting it creates a new identity and removes every paired phone. Each phone must be paired again.</source>
        <translation>无法读取已保存的身份，因此没有手机可以连接。重置会创建新的身份，并移除所有已配对的手机。每部手机都必须重新配对。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Identity</source>
        <translation>重置身份</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Listening on port %1</source>
        <translation>正在监听端口 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Not listening</source>
        <translation>未监听</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>The saved remote identity is unreadable.</source>
        <translation>无法读取已保存的远程身份。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved pairing data could not be read. Remote connections were not started.</source>
        <translation>无法读取已保存的配对数据。远程连接未启动。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pairing data could not be saved. Remote connections were not started.</source>
        <translation>无法保存配对数据。远程连接未启动。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The saved remote identity could not be reset.</source>
        <translation>无法重置已保存的远程身份。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port %1 is already in use. Another copy of Task Manager KAVO may be running.</source>
        <translation>端口 %1 已被占用。可能有另一个 Task Manager KAVO 实例正在运行。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system did not allow listening on port %1.</source>
        <translation>系统不允许监听端口 %1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote connections could not listen on port %1: %2</source>
        <translation>远程连接无法监听端口 %1：%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refused a connection from %1: only local networks and your own tailnet are accepted.</source>
        <translation>已拒绝来自 %1 的连接：仅接受局域网和你自己的 tailnet。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refused a connection from %1: too many connections are already open.</source>
        <translation>已拒绝来自 %1 的连接：已打开的连接过多。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused a connection from %1: too many connections from one address.</source>
        <translation>已拒绝来自 %1 的连接：来自同一地址的连接过多。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lets the Task Manager KAVO app on an iPhone show this computer&apos;s Summary and Performance pages. Press Pair a Phone… below, then check that both screens show the same six characters. Both devices must be on the same network.</source>
        <translation>允许 iPhone 上的 Task Manager KAVO 应用显示此计算机的“概览”和“性能”页面。按下方的“配对手机…”，然后确认两个屏幕显示相同的六个字符。两台设备必须连接到同一网络。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not seen yet</source>
        <translation>尚未出现</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>seen just now</source>
        <translation>刚刚出现</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>seen %1m ago</source>
        <translation>上次出现：%1 分钟前</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seen %1h ago</source>
        <translation>上次出现：%1 小时前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seen %1d ago</source>
        <translation>上次出现：%1 天前</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 wants to pair</source>
        <translation>%1 请求配对</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for a phone… %1s</source>
        <translation>正在等待手机… %1 秒</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ends this session now. %1 stays paired and can reconnect.</source>
        <translation>立即结束此会话。%1 仍保持配对，可以重新连接。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/remote/remote_viewer_indicator.cpp" line="+103"/>
        <source>No phone is connected</source>
        <translation>没有已连接的手机</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is watching this computer. Click to see details.</source>
        <translation>%1 正在查看此计算机。点击查看详细信息。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 phones are watching this computer (%2). Click to see details.</source>
        <translation>%1 部手机正在查看此计算机（%2）。点击查看详细信息。</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>60 秒内的利用率 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>已用内存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>活动时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>网络吞吐量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>GPU 利用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>神经网络引擎活动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>SoC 封装功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>CPU 封装功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>系统功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>热点温度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>利用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>活动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>低功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Power Mode</source>
        <translation>低功耗模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>SoC 封装</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>CPU 封装</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n 个逻辑处理器</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>交流电源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>某个本机提供程序不可用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>某个本机提供程序性能降级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>本机提供程序运行正常</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/colors_panel.cpp" line="-31"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Mono</source>
        <translation>单色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Amber</source>
        <translation>琥珀色</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+1"/>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+63"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+38"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to do; this is how the source works</source>
        <translation>无需操作；此来源本身即是如此</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>无需操作；此计算机不提供该功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>授予参考中所述的读取权限；无需提权运行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>安装或启动参考中指明的组件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>以提权方式运行客户端</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>无需安装或授权；如果问题持续存在，请报告</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>影响</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-45"/>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+4"/>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+389"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+203"/>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-335"/>
        <location line="+223"/>
        <location line="+4"/>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <location line="-215"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-92"/>
        <source>Time since boot</source>
        <translation>开机以来时长</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Speed</source>
        <translation>速度</translation>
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
        <translation>剩余时间</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Supported</source>
        <translation>支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>性能降级</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>不适用</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>平均响应时间</translation>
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
        <translation>活动时间</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Hardware Overview</source>
        <translation>硬件概述</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+230"/>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+32"/>
        <source>Logical processors</source>
        <translation>逻辑处理器</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Physical cores</source>
        <translation>物理内核</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Sockets</source>
        <translation>插槽</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+224"/>
        <location line="+55"/>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <location line="-271"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+68"/>
        <source>Distribution</source>
        <translation>发行版</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel</source>
        <translation>内核</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Virtual machine</source>
        <translation>虚拟机</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Performance cores</source>
        <translation>性能核</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efficiency cores</source>
        <translation>能效核</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NUMA nodes</source>
        <translation>NUMA 节点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base frequency</source>
        <translation>基准频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current frequency</source>
        <translation>当前频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L1 cache</source>
        <translation>L1 缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L2 cache</source>
        <translation>L2 缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L3 cache</source>
        <translation>L3 缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>调频驱动程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency governor</source>
        <translation>频率调速器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power preference</source>
        <translation>电源偏好</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtualization</source>
        <translation>虚拟化</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Physical memory</source>
        <translation>物理内存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cached</source>
        <translation>已缓存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buffers</source>
        <translation>缓冲区</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared</source>
        <translation>共享</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kernel slab</source>
        <translation>内核 Slab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap in use</source>
        <translation>已用交换空间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap total</source>
        <translation>交换空间总量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Committed</source>
        <translation>已提交</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commit limit</source>
        <translation>提交上限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory pressure</source>
        <translation>内存压力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stall (PSI some, 10s)</source>
        <translation>停顿（PSI some，10 秒）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page ins</source>
        <translation>页面换入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page outs</source>
        <translation>页面换出</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+237"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-37"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Form factor</source>
        <translation>外形规格</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Populated slots</source>
        <translation>已占用插槽</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total slots</source>
        <translation>插槽总数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Power source</source>
        <translation>电源</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Package power</source>
        <translation>封装功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power</source>
        <translation>系统功耗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery charge</source>
        <translation>电池电量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cycle count</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>健康状况</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low power mode</source>
        <translation>低功耗模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal state</source>
        <translation>散热状态</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Read since boot</source>
        <translation>开机以来读取量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written since boot</source>
        <translation>开机以来写入量</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read rate</source>
        <translation>读取速率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write rate</source>
        <translation>写入速率</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power</source>
        <translation>功耗</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-1"/>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Native Providers</source>
        <translation>本机提供程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Capabilities</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+51"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory in use</source>
        <translation>已用内存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated memory</source>
        <translation>专用内存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared memory</source>
        <translation>共享内存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum clock</source>
        <translation>最大频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory clock</source>
        <translation>显存频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum memory clock</source>
        <translation>最大显存频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power draw</source>
        <translation>功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power limit</source>
        <translation>功耗上限</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Utilization</source>
        <translation>利用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>视频解码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>图形 API</translation>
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
        <translation>引擎</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotational</source>
        <translation>旋转式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>系统磁盘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logical block size</source>
        <translation>逻辑块大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduler</source>
        <translation>调度器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-49"/>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="-118"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-180"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+2"/>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Restarting</source>
        <translation>正在重新启动</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Hardware address</source>
        <translation>硬件地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv4 address</source>
        <translation>IPv4 地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 address</source>
        <translation>IPv6 地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network name</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal strength</source>
        <translation>信号强度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel frequency</source>
        <translation>信道频率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link speed</source>
        <translation>链接速度</translation>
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
        <translation>总接收量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total sent</source>
        <translation>总发送量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive rate</source>
        <translation>接收速率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send rate</source>
        <translation>发送速率</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kernel release</source>
        <translation>内核版本</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processes</source>
        <translation>进程</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load average (1 min)</source>
        <translation>平均负载（1 分钟）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>平均负载（5 分钟）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>平均负载（15 分钟）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runnable tasks</source>
        <translation>可运行任务</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total tasks</source>
        <translation>任务总数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User sessions</source>
        <translation>用户会话</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1（%2 个正在运行，%3 个失败）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Startup items</source>
        <translation>启动项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running as</source>
        <translation>运行身份</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Requested interval</source>
        <translation>请求的间隔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual interval</source>
        <translation>实际间隔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance devices</source>
        <translation>性能设备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware sensors</source>
        <translation>硬件传感器</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+92"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last good generation</source>
        <translation>上次成功的代次</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data age</source>
        <translation>数据时效</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>采样时长</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consecutive failures</source>
        <translation>连续失败次数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dropped events</source>
        <translation>丢弃的事件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Native error</source>
        <translation>本机错误</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>诊断信息</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Generation</source>
        <translation>代次</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schema version</source>
        <translation>架构版本</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sampled at</source>
        <translation>采样时间</translation>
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
        <translation>CPU 功耗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>能耗</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+78"/>
        <source>%1 GbE</source>
        <translation>%1 GbE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Gb/s combined</source>
        <translation>合计 %1 Gb/s</translation>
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
