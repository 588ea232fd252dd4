<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>已傳送 SYN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYN received</source>
        <translation>已接收 SYN</translation>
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
        <translation>時間等待</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wait</source>
        <translation>關閉等待</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last ACK</source>
        <translation>最後 ACK</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+43"/>
        <location line="+19"/>
        <source>Listening</source>
        <translation>接聽中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing</source>
        <translation>正在關閉</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unspecified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>所有介面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loopback</source>
        <translation>回送</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local network</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet</source>
        <translation>網際網路</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-16"/>
        <source>Local IPC</source>
        <translation>本機 IPC</translation>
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
        <translation>螢幕分享</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datagram</source>
        <translation>資料包</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="-4"/>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX stream</source>
        <translation>UNIX 串流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNIX datagram</source>
        <translation>UNIX 資料包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unnamed socket</source>
        <translation>未命名通訊端</translation>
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
        <translation>核心 / 無法取得</translation>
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
        <translation>擁有者：%1
UID：%2
本機：%3
遠端：%4
通訊端 inode：%5
觀察起始時間：%6</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connection_tables.cpp" line="+207"/>
        <source>Socket tables are unavailable in this network namespace.</source>
        <translation>此網路命名空間中無法取得通訊端表格。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some socket tables could not be read; results are incomplete.</source>
        <translation>部分通訊端表格無法讀取，結果不完整。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/connections/connections_widget.cpp" line="+101"/>
        <source>Connections in this process&apos;s network namespace</source>
        <translation>此處理程序網路命名空間中的連線</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Socket owners are unavailable; endpoint results are still shown.</source>
        <translation>無法取得通訊端擁有者；仍會顯示端點結果。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> · Result limit reached; counts are minimums.</source>
        <translation> · 已達結果上限；計數為最小值。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_artwork.cpp" line="+103"/>
        <source>Global connections</source>
        <translation>全域連線</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  •  %2</source>
        <translation>%1  •  %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a row to inspect its route and owner</source>
        <translation>選取一列以檢視其路由與擁有者</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/connections_table_model.cpp" line="+16"/>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local endpoint</source>
        <translation>本機端點</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote / service</source>
        <translation>遠端 / 服務</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exposure</source>
        <translation>暴露範圍</translation>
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
        <translation>公開</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show all connections</source>
        <translation>顯示所有連線</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Show listening ports</source>
        <translation>顯示接聽中的連接埠</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show public listeners</source>
        <translation>顯示公開接聽程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ports listening on every interface or a public address</source>
        <translation>顯示在所有介面或公開位址上接聽的連接埠</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processes</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System traffic  ↓ / ↑</source>
        <translation>系統流量  ↓ / ↑</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Open network connections</source>
        <translation>開啟的網路連線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortable socket inventory; use the scope controls to filter rows</source>
        <translation>可排序的通訊端清單；使用範圍控制項篩選列</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Selected connection route</source>
        <translation>選取的連線路由</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection collection worker could not be started.</source>
        <translation>無法啟動連線收集工作程序。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Connection collection stopped after a resource error.</source>
        <translation>連線收集因資源錯誤而停止。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/connections/socket_owners.cpp" line="-130"/>
        <source> +%1 more</source>
        <translation> 另有 %1 個</translation>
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
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>已載入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not loaded</source>
        <translation>未載入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Built-in</source>
        <translation>內建</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out-of-tree</source>
        <translation>核心樹外</translation>
    </message>
</context>
<context>
    <name>LinuxPopoutSkin</name>
    <message>
        <location filename="../../host/linux_client/popout/skins/popout_skin_catalog.cpp" line="+35"/>
        <source> — has no readable skin.json</source>
        <translation> — 沒有可讀取的 skin.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — could not be read</source>
        <translation> — 無法讀取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> — was written for another version</source>
        <translation> — 是為其他版本所撰寫</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — is not a valid skin</source>
        <translation> — 不是有效的外觀</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — repeats an existing skin name</source>
        <translation> — 與現有外觀名稱重複</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> — has a picture too large to display</source>
        <translation> — 圖片過大，無法顯示</translation>
    </message>
</context>
<context>
    <name>PopoutMode</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+40"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+168"/>
        <source>Off</source>
        <translation>關閉</translation>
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
        <translation>浮動</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Topmost</source>
        <translation>最上層</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-5"/>
        <source>Hide the popout</source>
        <translation>隱藏浮動視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+5"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Park the popout on the desktop, behind every window</source>
        <translation>將浮動視窗置於桌面，位於所有視窗之後</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Show the popout as an ordinary floating window</source>
        <translation>將浮動視窗顯示為一般的獨立視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="-2"/>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="+2"/>
        <source>Keep the popout above every other window</source>
        <translation>讓浮動視窗保持在所有其他視窗之上</translation>
    </message>
</context>
<context>
    <name>ProcessTableModel</name>
    <message>
        <location filename="../../host/linux_client/processes/process_table_model.cpp" line="+106"/>
        <source>Exited</source>
        <translation>已結束</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleeping</source>
        <translation>睡眠中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspended</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zombie</source>
        <translation>殭屍</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not responding</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Disk read</source>
        <translation>磁碟讀取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk write</source>
        <translation>磁碟寫入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Virtual</source>
        <translation>虛擬</translation>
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
        <translation>命令</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Applications</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background processes</source>
        <translation>背景處理程序</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_dialog.cpp" line="+45"/>
        <source>Disk Lights</source>
        <translation>磁碟指示燈</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enabled</source>
        <translation>已啟用</translation>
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
        <translation>閃爍時間：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>  —  not mounted</source>
        <translation>  —  未掛接</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  —  off</source>
        <translation>  —  關閉</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_options_dialog.cpp" line="+19"/>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power &amp; Freq</source>
        <translation>電源與頻率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>飛航記錄器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benchmarks</source>
        <translation>效能測試</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Space</source>
        <translation>磁碟空間</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>New Video Recording</source>
        <translation>新增影片錄製</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task Manager KAVO records the page you choose, and keeps recording it while you work elsewhere in the app. Click the stop key in the status bar to stop.</source>
        <translation>Task Manager KAVO 會錄製您選擇的頁面，即使您在應用程式的其他地方工作也會持續錄製。按一下狀態列中的停止鍵即可停止。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (not available on this machine)</source>
        <translation>%1 (此電腦上無法使用)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights.cpp" line="+402"/>
        <source>%1 — %2   not responding</source>
        <translation>%1 — %2   沒有回應</translation>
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
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block device</source>
        <translation>區塊裝置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network interface</source>
        <translation>網路介面</translation>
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
        <translation>能源</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/window/device_list.cpp" line="+148"/>
        <source>Thermals</source>
        <translation>散熱</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Other</source>
        <translation>其他</translation>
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
        <translation>多個</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/network_failure_texts.cpp" line="+69"/>
        <source>The server&apos;s certificate was not trusted on this computer.</source>
        <translation>此電腦不信任伺服器的憑證。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate was issued for a different name.</source>
        <translation>伺服器的憑證是為其他名稱所簽發。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate has expired or is not valid yet. Check this computer&apos;s date and time.</source>
        <translation>伺服器的憑證已過期或尚未生效。請檢查此電腦的日期和時間。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s certificate has been revoked.</source>
        <translation>伺服器的憑證已被撤銷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s certificate is not valid for securing a server.</source>
        <translation>伺服器的憑證不適用於保護伺服器。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s certificate is not valid.</source>
        <translation>伺服器的憑證無效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the server failed a security check.</source>
        <translation>與伺服器的安全連線未通過安全性檢查。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A proxy, VPN or security program may be intercepting secure connections. Ask whoever manages it to exclude %1 from HTTPS inspection.</source>
        <translation>Proxy、VPN 或安全性程式可能正在攔截安全連線。請洽詢其管理者，將 %1 排除在 HTTPS 檢查之外。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The server replied with HTTP status %1.</source>
        <translation>伺服器回應了 HTTP 狀態 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved (DNS lookup failed).</source>
        <translation>無法解析伺服器名稱 (DNS 查詢失敗)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the connection.</source>
        <translation>伺服器拒絕了連線。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server failed or was interrupted.</source>
        <translation>與伺服器的連線失敗或中斷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not respond in time.</source>
        <translation>伺服器未及時回應。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No working TLS library was found, so no secure connection could be made.</source>
        <translation>找不到可用的 TLS 程式庫，因此無法建立安全連線。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A secure connection to the server could not be set up (the TLS handshake failed).</source>
        <translation>無法與伺服器建立安全連線 (TLS 交握失敗)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The network proxy failed or refused the request.</source>
        <translation>網路 Proxy 失敗或拒絕了要求。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s response was larger than allowed.</source>
        <translation>伺服器的回應超過允許的大小。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request failed.</source>
        <translation>要求失敗。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/network/update_checker.cpp" line="+22"/>
        <source>The update server returned invalid release information for this platform.</source>
        <translation>更新伺服器傳回了此平台的無效發行資訊。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The update server returned HTTP %1. Please try again later.</source>
        <translation>更新伺服器傳回 HTTP %1。請稍後再試。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update server returned a release manifest that is too large.</source>
        <translation>更新伺服器傳回的發行資訊清單過大。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update request timed out. Please try again later.</source>
        <translation>更新要求逾時。請稍後再試。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update server returned an empty release manifest.</source>
        <translation>更新伺服器傳回了空白的發行資訊清單。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update server supplied an invalid download link.</source>
        <translation>更新伺服器提供了無效的下載連結。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_list_refresh.cpp" line="+66"/>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="+136"/>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="+26"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+47"/>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Linux devices available</source>
        <translation>沒有可用的 Linux 裝置</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Show Combined</source>
        <translation>合併顯示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Separate</source>
        <translation>分開顯示</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="+53"/>
        <source>Processor count unavailable</source>
        <translation>無法取得處理器數量</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="+165"/>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="+147"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n 個邏輯處理器</numerusform>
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
        <translation>實體磁碟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network adapter</source>
        <translation>網路介面卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S: %1  R: %2</source>
        <translation>傳送：%1  接收：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Power access restricted</source>
        <translation>電源存取受限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power unavailable</source>
        <translation>無法取得電源資訊</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Whole machine</source>
        <translation>整部電腦</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature unavailable</source>
        <translation>無法取得溫度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 device</source>
        <translation>%1 裝置</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_gpu.cpp" line="-33"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+40"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+148"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-45"/>
        <source>Utilization</source>
        <translation>使用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current clock</source>
        <translation>目前時脈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power draw</source>
        <translation>耗電量</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+104"/>
        <location filename="../../host/linux_client/pages/settings/appearance_settings.cpp" line="+63"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-15"/>
        <location line="+17"/>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fan speed</source>
        <translation>風扇轉速</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max clock</source>
        <translation>最大時脈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory clock</source>
        <translation>記憶體時脈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max memory clock</source>
        <translation>最大記憶體時脈</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power limit</source>
        <translation>功率限制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dedicated GPU memory</source>
        <translation>專用 GPU 記憶體</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shared GPU memory</source>
        <translation>共用 GPU 記憶體</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video encode</source>
        <translation>視訊編碼</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video decode</source>
        <translation>視訊解碼</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graphics API</source>
        <translation>圖形 API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCI Express</source>
        <translation>PCI Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver version</source>
        <translation>驅動程式版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical location</source>
        <translation>實體位置</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_rows.cpp" line="-117"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <translation>已使用</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Link speed</source>
        <translation>連結速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_selection.cpp" line="-27"/>
        <source>Utilization history</source>
        <translation>使用率歷程記錄</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overall CPU utilization history</source>
        <translation>整體 CPU 使用率歷程記錄</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+106"/>
        <source>Memory utilization history</source>
        <translation>記憶體使用率歷程記錄</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk active time history</source>
        <translation>磁碟作用時間歷程記錄</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total network throughput history</source>
        <translation>網路總輸送量歷程記錄</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU utilization history</source>
        <translation>GPU 使用率歷程記錄</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power consumption</source>
        <translation>耗電量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU and SoC hotspot temperature history</source>
        <translation>CPU 與 SoC 熱點溫度歷程記錄</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-103"/>
        <source>Kernel</source>
        <translation>核心</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Instantaneous CPU utilization</source>
        <translation>即時 CPU 使用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous memory utilization</source>
        <translation>即時記憶體使用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+67"/>
        <source>Instantaneous disk activity</source>
        <translation>即時磁碟活動</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="-2"/>
        <source>Instantaneous network activity relative to recent peak</source>
        <translation>相對於近期峰值的即時網路活動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU utilization</source>
        <translation>GPU 使用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instantaneous system power relative to recent peak</source>
        <translation>相對於近期峰值的即時系統功率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU and SoC hotspot temperature</source>
        <translation>CPU 與 SoC 熱點溫度</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Change graph to</source>
        <translation>將圖表變更為</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Overall utilization</source>
        <translation>整體使用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-87"/>
        <source>Logical processors</source>
        <translation>邏輯處理器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show kernel times</source>
        <translation>顯示核心時間</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Individual engines</source>
        <translation>個別引擎</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="+114"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-113"/>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+320"/>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Errors</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Healthy</source>
        <translation>良好</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Total read</source>
        <translation>總讀取量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total written</source>
        <translation>總寫入量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Formatted</source>
        <translation>已格式化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System disk</source>
        <translation>系統磁碟</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+67"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="+38"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Logical block size</source>
        <translation>邏輯區塊大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O scheduler</source>
        <translation>I/O 排程器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average response</source>
        <translation>平均回應時間</translation>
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
        <translation>SMART 來源</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drive temperature</source>
        <translation>磁碟機溫度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power-on time</source>
        <translation>通電時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage used</source>
        <translation>已使用百分比</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total received</source>
        <translation>總接收量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total sent</source>
        <translation>總傳送量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All interfaces</source>
        <translation>所有介面</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal strength</source>
        <translation>訊號強度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware address</source>
        <translation>硬體位址</translation>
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
        <translation>運作狀態</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_system.cpp" line="-73"/>
        <source>Restricted source</source>
        <translation>受限來源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access needed</source>
        <translation>需要的存取權限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least-privilege path</source>
        <translation>最低權限途徑</translation>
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
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Processes</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up time</source>
        <translation>運作時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base speed</source>
        <translation>基本速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sockets</source>
        <translation>插槽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physical cores</source>
        <translation>實體核心</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtualization</source>
        <translation>虛擬化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual machine</source>
        <translation>虛擬機器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency driver</source>
        <translation>頻率驅動程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor</source>
        <translation>調節器</translation>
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
        <translation>已快取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap used</source>
        <translation>已使用的交換空間</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compressed</source>
        <translation>已壓縮</translation>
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
        <translation>已使用插槽</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form factor</source>
        <translation>外型規格</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buffers</source>
        <translation>緩衝區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared</source>
        <translation>共用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slab</source>
        <translation>Slab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Memory PSI some avg10</source>
        <translation>記憶體 PSI some avg10</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Power</source>
        <translation>電源</translation>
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
        <translation>電源來源</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle count</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>狀況</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Thermal state</source>
        <translation>散熱狀態</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_graph_modes.cpp" line="+130"/>
        <source>%1 processor utilization history graphs</source>
        <translation>%1 處理器使用率歷程圖表</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Choose how CPU utilization is grouped</source>
        <translation>選擇 CPU 使用率的分組方式</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose how GPU utilization is grouped</source>
        <translation>選擇 GPU 使用率的分組方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU graph mode</source>
        <translation>GPU 圖表模式</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_layout.cpp" line="-40"/>
        <source>Performance devices</source>
        <translation>效能裝置</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select a Linux device</source>
        <translation>選取 Linux 裝置</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>GPU engine utilization history</source>
        <translation>GPU 引擎使用率歷程記錄</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+13"/>
        <source>GPU memory in use</source>
        <translation>使用中的 GPU 記憶體</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>GPU memory usage history</source>
        <translation>GPU 記憶體使用量歷程記錄</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk transfer rate</source>
        <translation>磁碟傳輸速率</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk read and write throughput history</source>
        <translation>磁碟讀取與寫入輸送量歷程記錄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>寫入</translation>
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
        <translation>效能核心</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Efficiency cores</source>
        <translation>效率核心</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_affinity_command.cpp" line="+16"/>
        <source>Set affinity failed: the process has exited</source>
        <translation>設定相關性失敗：處理程序已結束</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set affinity succeeded</source>
        <translation>設定相關性成功</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity applied to %1 of %2 threads</source>
        <translation>已將相關性套用至 %2 個執行緒中的 %1 個</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set affinity failed: access denied</source>
        <translation>設定相關性失敗：存取遭拒</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set affinity failed</source>
        <translation>設定相關性失敗</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one processor must remain selected</source>
        <translation>至少必須保留選取一個處理器</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_commands.cpp" line="+57"/>
        <source>Force terminate process</source>
        <translation>強制結束處理程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force terminate the %1 selected processes? They are not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>要強制結束 %1 個選取的處理程序嗎？它們將沒有機會進行清理，未儲存的資料將會遺失。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate %1? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>要強制結束 %1 嗎？它將沒有機會進行清理，未儲存的資料將會遺失。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force terminate the selected process? It is not given the chance to clean up, so unsaved data will be lost.</source>
        <translation>要強制結束選取的處理程序嗎？它將沒有機會進行清理，未儲存的資料將會遺失。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminate process</source>
        <translation>結束處理程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the %1 selected processes? Unsaved data may be lost.</source>
        <translation>要結束 %1 個選取的處理程序嗎？未儲存的資料可能會遺失。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminate %1? Unsaved data may be lost.</source>
        <translation>要結束 %1 嗎？未儲存的資料可能會遺失。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminate the selected process? Unsaved data may be lost.</source>
        <translation>要結束選取的處理程序嗎？未儲存的資料可能會遺失。</translation>
    </message>
    <message>
        <location line="+242"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+78"/>
        <source>Force terminate</source>
        <translation>強制結束</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+212"/>
        <source>Terminate</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set priority</source>
        <translation>設定優先順序</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Inspect</source>
        <translation>檢查</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+50"/>
        <source>Open file location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+180"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="+1"/>
        <source>Search online</source>
        <translation>線上搜尋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy process name</source>
        <translation>複製處理程序名稱</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Action unavailable</source>
        <translation>無法執行動作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The executable path is not available for this item.</source>
        <translation>此項目的執行檔路徑無法取得。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_navigation.cpp" line="+53"/>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="+2"/>
        <location filename="../../host/linux_client/window/window_commands.cpp" line="+162"/>
        <source>Go to details</source>
        <translation>移至詳細資料</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>That process has exited or its process ID was reused.</source>
        <translation>該處理程序已結束，或其處理程序 ID 已被重複使用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KAVO does not list itself on Processes while Show KAVO in Report is off. Turn it on?</source>
        <translation>「在報告中顯示 KAVO」關閉時，KAVO 不會在「處理程序」中列出自己。要開啟嗎？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Processes does not list kernel threads while Hide Kernel Threads is on. Turn it off?</source>
        <translation>「隱藏核心執行緒」開啟時，「處理程序」不會列出核心執行緒。要關閉嗎？</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/process_tree_commands.cpp" line="-18"/>
        <source>Force quit process tree</source>
        <translation>強制結束處理程序樹狀結構</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End process tree</source>
        <translation>結束處理程序樹狀結構</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: nothing that can be ended is selected</source>
        <translation>%1：未選取任何可結束的項目</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This terminates the selected process and its %1 descendants. Continue?</source>
        <translation>這會結束選取的處理程序及其 %1 個子系處理程序。要繼續嗎？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This terminates the %1 selected processes and their descendants: %2 processes in total. Continue?</source>
        <translation>這會結束 %1 個選取的處理程序及其子系處理程序：總共 %2 個處理程序。要繼續嗎？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This force quits the selected process and its %1 descendants.</source>
        <translation>這會強制結束選取的處理程序及其 %1 個子系處理程序。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This force quits the %1 selected processes and their descendants: %2 processes in total.</source>
        <translation>這會強制結束 %1 個選取的處理程序及其子系處理程序：總共 %2 個處理程序。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They will be stopped immediately without a chance to clean up. Unsaved data will be lost.</source>
        <translation>它們會立即停止，沒有機會進行清理。未儲存的資料將會遺失。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/processes/processes_page.cpp" line="+5"/>
        <source>Process tree</source>
        <translation>處理程序樹狀結構</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth CPU readings</source>
        <translation>平滑 CPU 讀數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show exited processes</source>
        <translation>顯示已結束的處理程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expand all</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_action_queue.cpp" line="-139"/>
        <source>Service actions unavailable</source>
        <translation>無法執行服務動作</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Service action already in progress</source>
        <translation>服務動作已在進行中</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Service action queue is busy</source>
        <translation>服務動作佇列忙碌中</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="+283"/>
        <source> succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-3"/>
        <source> failed: </source>
        <translation>失敗：</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <translation>啟動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="+79"/>
        <source>Starting and stopping services needs systemd.</source>
        <translation>啟動和停止服務需要 systemd。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy service name</source>
        <translation>複製服務名稱</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/service_actions.cpp" line="+22"/>
        <source>Start &quot;%1&quot;</source>
        <translation>啟動「%1」</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop &quot;%1&quot;</source>
        <translation>停止「%1」</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart &quot;%1&quot;</source>
        <translation>重新啟動「%1」</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_page.cpp" line="-45"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+46"/>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="+144"/>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+21"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+39"/>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>描述</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Services cannot read the service manager this system runs. It reads systemd, SysVinit, OpenRC and runit.</source>
        <translation>「服務」無法讀取此系統所執行的服務管理員。支援讀取 systemd、SysVinit、OpenRC 和 runit。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start / Stop</source>
        <translation>啟動 / 停止</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/services/services_refresh.cpp" line="-145"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting</source>
        <translation>正在啟動</translation>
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
        <translation>已暫停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+42"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 — Starting…</source>
        <translation>%1 — 正在啟動…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — Stopping…</source>
        <translation>%1 — 正在停止…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unit name</source>
        <translation>單元名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-2"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unit file</source>
        <translation>單元檔案</translation>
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
        <translation>系統預設</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display font</source>
        <translation>顯示字型</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Celsius (°C)</source>
        <translation>攝氏 (°C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fahrenheit (°F)</source>
        <translation>華氏 (°F)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Frequency Visuals</source>
        <translation>高頻率視覺效果</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth graph motion and gauge needles between data updates. Turn off to redraw only when new data arrives, minimizing CPU use.</source>
        <translation>在資料更新之間平滑呈現圖表移動與儀表指針。關閉後只在有新資料時重繪，將 CPU 使用量降到最低。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight Process Updates</source>
        <translation>醒目提示處理程序更新</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A process row lights up for a moment when its rank or its figures change, then fades. Turn off to keep the process lists still; the figures still update just as often.</source>
        <translation>處理程序列在其排名或數值變更時會短暫亮起，然後淡出。關閉後處理程序清單會保持靜止；數值仍會以相同頻率更新。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Settings as a Dialog</source>
        <translation>以對話方塊顯示設定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Settings in a floating panel instead of this page, so the rest of the application stays usable beside it. Every setting applies as soon as you change it, so the panel has nothing to save — close it when you are done.</source>
        <translation>在浮動面板中開啟設定，而不是在此頁面中，讓應用程式的其餘部分仍可在旁邊使用。每項設定在變更後立即套用，因此面板沒有需要儲存的內容 — 完成後關閉即可。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bytes per second (%1)</source>
        <translation>每秒位元組 (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bits per second (%1)</source>
        <translation>每秒位元 (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Network throughput</source>
        <translation>網路輸送量</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Skins Folder</source>
        <translation>開啟外觀資料夾</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>Popout opacity</source>
        <translation>浮動視窗不透明度</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Full opacity while pointing at popout</source>
        <translation>指向浮動視窗時完全不透明</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popout</source>
        <translation>浮動視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Popout skin</source>
        <translation>浮動視窗外觀</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Some skins could not be loaded:
%1</source>
        <translation>部分外觀無法載入：
%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/graph_general_settings.cpp" line="-14"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-37"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_refresh.cpp" line="+113"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>System Info</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-25"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Startup apps</source>
        <translation>啟動應用程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+0"/>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+1"/>
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast — 4/sec</source>
        <translation>快速 — 每秒 4 次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High — 2/sec</source>
        <translation>高 — 每秒 2 次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal — 1/sec</source>
        <translation>一般 — 每秒 1 次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow — 0.5/sec</source>
        <translation>慢速 — 每秒 0.5 次</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color Keyed Graphs</source>
        <translation>以色彩區分圖表</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use dashed lines on summary graph</source>
        <translation>摘要圖表使用虛線</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smooth Graph Curves</source>
        <translation>平滑圖表曲線</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compress Older History</source>
        <translation>壓縮較舊的歷程記錄</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History multiplier</source>
        <translation>歷程記錄倍數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Older time is compressed smoothly. At 15×, four equal-width regions contain 1×, 2×, 4×, and 8× history; the live quarter tracks the grid 1:1.</source>
        <translation>較舊的時間會平滑地壓縮。在 15× 時，四個等寬區域分別包含 1×、2×、4× 和 8× 的歷程記錄；即時的四分之一區域與格線保持 1:1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels per update</source>
        <translation>每次更新的像素數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each data update advances the graph by this many pixels; motion is presented in whole-pixel steps between updates.</source>
        <translation>每次資料更新會讓圖表前進此像素數；更新之間的移動以整數像素為單位呈現。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Real-time update speed</source>
        <translation>即時更新速度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default start page</source>
        <translation>預設起始頁面</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show KAVO in Report</source>
        <translation>在報告中顯示 KAVO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide Kernel Threads</source>
        <translation>隱藏核心執行緒</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the kernel&apos;s own threads, such as kworker, out of the Summary and Processes lists.</source>
        <translation>不在「摘要」和「處理程序」清單中列出核心本身的執行緒，例如 kworker。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per Core CPU Statistics</source>
        <translation>個別核心 CPU 統計資料</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show CPU usage in logical-core units: one full core is 100%, five full cores are 500%.</source>
        <translation>以邏輯核心為單位顯示 CPU 使用量：一個完整核心為 100%，五個完整核心為 500%。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for Updates on App Start</source>
        <translation>應用程式啟動時檢查更新</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Always on top</source>
        <translation>永遠在最上層</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps the window above other windows. Some Linux desktops reserve this decision for their own window manager and will ignore the request.</source>
        <translation>讓視窗保持在其他視窗之上。部分 Linux 桌面將此決定保留給自己的視窗管理員，並會忽略此要求。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live telemetry icons</source>
        <translation>即時遙測圖示</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/tray/tray_gadgets.cpp" line="+312"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Notification area items</source>
        <translation>通知區域項目</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each meter you choose gets its own icon in the notification area, and keeps updating while the window is hidden. Right-click any icon to change the selection.</source>
        <translation>您選擇的每個量表都會在通知區域中擁有自己的圖示，並在視窗隱藏時持續更新。以滑鼠右鍵按一下任何圖示即可變更選擇。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing the window hides it there; choose Close from an icon&apos;s menu to quit.</source>
        <translation>關閉視窗會將其隱藏到通知區域；從圖示的功能表中選擇「關閉」即可結束。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No notification area is currently available.</source>
        <translation>目前沒有可用的通知區域。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_about_cards.cpp" line="+39"/>
        <source>This desktop offers no GlobalShortcuts portal session, so the shortcut cannot be bound from here. Bind the application&apos;s Summon action to a key in the desktop&apos;s own keyboard settings instead.</source>
        <translation>此桌面未提供 GlobalShortcuts 入口網站工作階段，因此無法從這裡繫結快速鍵。請改在桌面本身的鍵盤設定中，將應用程式的「Summon KAVO」動作繫結到按鍵。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking the desktop whether the shortcut is bound.</source>
        <translation>正在詢問桌面是否已繫結快速鍵。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Shift+Esc does not summon the window. Turning this on asks the desktop to bind it; some desktops open their own shortcut settings to ask, and the desktop keeps the binding from then on.</source>
        <translation>Ctrl+Shift+Esc 不會叫出視窗。開啟此選項會要求桌面繫結此快速鍵；部分桌面會開啟自己的快速鍵設定來詢問，之後由桌面保留此繫結。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the desktop to answer. If it opened its own shortcut settings, approve the shortcut there.</source>
        <translation>正在等待桌面回應。如果桌面開啟了自己的快速鍵設定，請在那裡核准此快速鍵。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>Task Manager KAVO 執行時，%1 可從任何地方叫出視窗。桌面會保留此繫結，並在每次啟動時還原。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s shortcut summons the window from anywhere while Task Manager KAVO is running. The desktop keeps the binding and restores it at every launch.</source>
        <translation>Task Manager KAVO 執行時，桌面的快速鍵可從任何地方叫出視窗。桌面會保留此繫結，並在每次啟動時還原。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop&apos;s approval was cancelled, so nothing was bound. Turn the shortcut on again to ask once more.</source>
        <translation>桌面的核准已取消，因此未繫結任何項目。再次開啟快速鍵即可重新詢問。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop did not bind the shortcut. Another application may already own Ctrl+Shift+Esc; pick a different trigger in the desktop&apos;s own keyboard settings.</source>
        <translation>桌面未繫結快速鍵。其他應用程式可能已佔用 Ctrl+Shift+Esc；請在桌面本身的鍵盤設定中選擇其他觸發按鍵。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop has not answered. If its shortcut settings are still open, finish there: an approval still takes effect on its own.</source>
        <translation>桌面尚未回應。如果其快速鍵設定仍開啟中，請在那裡完成操作：核准後仍會自行生效。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Open with Ctrl+Shift+Esc</source>
        <translation>使用 Ctrl+Shift+Esc 開啟</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_docking.cpp" line="+67"/>
        <location filename="../../host/linux_client/window/task_manager_window.cpp" line="+2"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="+149"/>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>圖表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Global shortcut</source>
        <translation>全域快速鍵</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window management</source>
        <translation>視窗管理</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_commands.cpp" line="-3"/>
        <source>Could not change the enabled state for &quot;%1&quot;.</source>
        <translation>無法變更「%1」的啟用狀態。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy command line</source>
        <translation>複製命令列</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_page.cpp" line="+0"/>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="-3"/>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enable / Disable</source>
        <translation>啟用 / 停用</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/startup/startup_refresh.cpp" line="+2"/>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_device_tiles.cpp" line="+4"/>
        <location line="+108"/>
        <source>GPU Temperature</source>
        <translation>GPU 溫度</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Load demand %1 · Memory stalls %2</source>
        <translation>負載需求 %1 · 記憶體停滯 %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R %1 · S %2</source>
        <translation>收 %1 · 送 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale %1</source>
        <translation>刻度 %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>R %1 · W %2</source>
        <translation>讀 %1 · 寫 %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART: Errors</source>
        <translation>SMART：錯誤</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SMART: Healthy</source>
        <translation>SMART：良好</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GPU Power: %1</source>
        <translation>GPU 功率：%1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Explain System Pressure</source>
        <translation>說明系統壓力</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="+143"/>
        <source>Show %1 on the Performance page</source>
        <translation>在「效能」頁面顯示 %1</translation>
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
        <translation>系統壓力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Pressure %1</source>
        <translation>系統壓力 %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_page.cpp" line="-110"/>
        <source>Ready!</source>
        <translation>就緒！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for all sensors to report...</source>
        <translation>正在等待所有感應器回報...</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Solid: utilization; dashed: temperature; dotted: kernel CPU.</source>
        <translation>實線：使用率；虛線：溫度；點線：核心 CPU。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_panels.cpp" line="-256"/>
        <source>Summary meter: CPU</source>
        <translation>摘要量表：CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary meter: Clock</source>
        <translation>摘要量表：時脈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>時脈</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp</source>
        <translation>溫度</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CPU clock rate</source>
        <translation>CPU 時脈速率</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>CPU utilization</source>
        <translation>CPU 使用率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU utilization and temperature history</source>
        <translation>CPU 使用率與溫度歷程記錄</translation>
    </message>
    <message>
        <location line="+95"/>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="+119"/>
        <source>Top %1 CPU Processes</source>
        <translation>前 %1 名 CPU 處理程序</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the Processes page</source>
        <translation>顯示「處理程序」頁面</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory utilization</source>
        <translation>記憶體使用率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Physical memory in use</source>
        <translation>使用中的實體記憶體</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Memory Utilization</source>
        <translation>記憶體使用率</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fixed full-capacity scale</source>
        <translation>固定全容量刻度</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_refresh.cpp" line="-71"/>
        <source>CPU Overview</source>
        <translation>CPU 概觀</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU History</source>
        <translation>CPU 歷程記錄</translation>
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
        <translation>交換空間</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_tiles.cpp" line="+131"/>
        <source>Each signal is placed on the severity ladder every platform&apos;s pressure tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH from %2 and CRITICAL from %3 on the meter. The higher score sets the card.</source>
        <translation>每個訊號都會放在所有平台的壓力圖塊共用的嚴重性階梯上：低於第一個閾值為 LOW，接著在量表上自 %1 起為 ELEVATED、自 %2 起為 HIGH、自 %3 起為 CRITICAL。分數較高者決定卡片狀態。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load demand: %1 (%2)
One-minute Linux load average (runnable or uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED from %4, HIGH from %5, CRITICAL from %6.</source>
        <translation>負載需求：%1 (%2)
一分鐘 Linux 平均負載 (可執行或不可中斷等待中的工作) ÷ %3 個邏輯處理器 × 100。自 %4 起為 ELEVATED，自 %5 起為 HIGH，自 %6 起為 CRITICAL。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Memory stalls: %1 (%2)
Linux PSI ‘some’ avg10: the percentage of the last 10 seconds in which at least one task was stalled on memory. ELEVATED from %3, HIGH from %4, CRITICAL from %5.</source>
        <translation>記憶體停滯：%1 (%2)
Linux PSI「some」avg10：最近 10 秒內至少有一個工作因記憶體而停滯的時間百分比。自 %3 起為 ELEVATED，自 %4 起為 HIGH，自 %5 起為 CRITICAL。</translation>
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
        <translation>記憶體停滯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load demand</source>
        <translation>負載需求</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Top memory contributors now</source>
        <translation>目前記憶體用量最高的項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top CPU contributors now</source>
        <translation>目前 CPU 用量最高的項目</translation>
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
        <translation>這些是目前用量最高的項目。平均負載包含可執行與不可中斷等待中的工作，且平均負載和 PSI 都描述一段時間範圍；兩者都無法精確歸因於此時此刻。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_list_rows.cpp" line="+98"/>
        <source>GPU use is measured for your own processes only. Other users&apos; and system processes show a dash.</source>
        <translation>GPU 使用量僅針對您自己的處理程序測量。其他使用者和系統處理程序會顯示破折號。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_top_lists.cpp" line="-5"/>
        <source>Average Mem Use</source>
        <translation>平均記憶體使用量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average CPU Use</source>
        <translation>平均 CPU 使用量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top %1 Mem Processes</source>
        <translation>前 %1 名記憶體處理程序</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_page.cpp" line="-13"/>
        <source>System information categories</source>
        <translation>系統資訊類別</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy section</source>
        <translation>複製區段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all</source>
        <translation>全部複製</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export category…</source>
        <translation>匯出類別…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all system information…</source>
        <translation>匯出所有系統資訊…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export System Information</source>
        <translation>匯出系統資訊</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_menus.cpp" line="+25"/>
        <location line="+45"/>
        <source>Collapse</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="+28"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+73"/>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+17"/>
        <location line="+4"/>
        <source>Sign off</source>
        <translation>登出</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+18"/>
        <source>Send message</source>
        <translation>傳送訊息</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+15"/>
        <source>Switch user account</source>
        <translation>切換使用者帳戶</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="+8"/>
        <location line="+4"/>
        <source>Manage user accounts</source>
        <translation>管理使用者帳戶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy user name</source>
        <translation>複製使用者名稱</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_page.cpp" line="-28"/>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/users/users_sessions.cpp" line="-65"/>
        <location line="+48"/>
        <source>Could not lock the session.</source>
        <translation>無法鎖定工作階段。</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>This ends your own session and closes Task Manager KAVO with it. Continue?</source>
        <translation>這會結束您自己的工作階段，並一併關閉 Task Manager KAVO。要繼續嗎？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This ends the session and closes everything running in it. Continue?</source>
        <translation>這會結束工作階段，並關閉其中執行的所有項目。要繼續嗎？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not sign off the session.</source>
        <translation>無法登出工作階段。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send message to %1</source>
        <translation>傳送訊息給 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The message will appear as a desktop notification.</source>
        <translation>訊息會以桌面通知的形式出現。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not send the message.</source>
        <translation>無法傳送訊息。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Switching user accounts is not available on this desktop.</source>
        <translation>此桌面無法切換使用者帳戶。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not switch to the login screen.</source>
        <translation>無法切換至登入畫面。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open the user accounts settings.</source>
        <translation>無法開啟使用者帳戶設定。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No user accounts settings panel is installed.</source>
        <translation>未安裝使用者帳戶設定面板。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/process_details/process_details_worker.cpp" line="+220"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/tray/tray_gadget_icons.cpp" line="+103"/>
        <source>SSD Space</source>
        <translation>SSD 空間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Meter</source>
        <translation>CPU 量表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Cores</source>
        <translation>CPU 核心</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPU History</source>
        <translation>GPU 歷程記錄</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory Used</source>
        <translation>已使用記憶體</translation>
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
        <translation>設定…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/command_bar.cpp" line="+129"/>
        <location line="+61"/>
        <source>Hide sidebar</source>
        <translation>隱藏側邊欄</translation>
    </message>
    <message>
        <location line="-53"/>
        <location filename="../../host/linux_client/window/page_list.cpp" line="+73"/>
        <source>&amp;Process View</source>
        <translation>處理程序檢視(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter current table</source>
        <translation>篩選目前的表格</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+31"/>
        <source>Filter by name, user, or PID</source>
        <translation>依名稱、使用者或 PID 篩選</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Run &amp;new task</source>
        <translation>執行新工作(&amp;N)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh</source>
        <translation>重新整理(&amp;R)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Show sidebar</source>
        <translation>顯示側邊欄</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/device_list.cpp" line="-10"/>
        <location filename="../../host/linux_client/window/popout_readouts.cpp" line="+3"/>
        <source>CPU package</source>
        <translation>CPU 封裝</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-100"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run &amp;new task…</source>
        <translation>執行新工作(&amp;N)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="+132"/>
        <source>New &amp;Video Recording…</source>
        <translation>新增影片錄製(&amp;V)…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Run as &amp;administrator</source>
        <translation>以系統管理員身分執行(&amp;A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>尋找(&amp;F)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Make Text Bigger</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make Text Smaller</source>
        <translation>縮小文字</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Displa&amp;y Color</source>
        <translation>顯示色彩(&amp;Y)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Popout</source>
        <translation>浮動視窗(&amp;P)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ttings</source>
        <translation>設定(&amp;T)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pre&amp;vious Page</source>
        <translation>上一頁(&amp;V)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ne&amp;xt Page</source>
        <translation>下一頁(&amp;X)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Combined &amp;Disks</source>
        <translation>合併顯示磁碟(&amp;D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;Network</source>
        <translation>合併顯示網路(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Combined &amp;GPUs</source>
        <translation>合併顯示 GPU(&amp;G)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Disk &amp;Light Settings…</source>
        <translation>磁碟指示燈設定(&amp;L)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+30"/>
        <source>&amp;Hide Sidebar</source>
        <translation>隱藏側邊欄(&amp;H)</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Hide Status &amp;Bar</source>
        <translation>隱藏狀態列(&amp;B)</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>&amp;Full Screen</source>
        <translation>全螢幕(&amp;F)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>S&amp;how Sidebar</source>
        <translation>顯示側邊欄(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Status &amp;Bar</source>
        <translation>顯示狀態列(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit &amp;Full Screen</source>
        <translation>結束全螢幕(&amp;F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Performance</source>
        <translation>效能(&amp;P)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Benchmarks</source>
        <translation>效能測試(&amp;B)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Disk Space</source>
        <translation>磁碟空間(&amp;D)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates…</source>
        <translation>檢查更新(&amp;U)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Provide Feedback…</source>
        <translation>提供意見反應(&amp;P)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pri&amp;vacy Promise…</source>
        <translation>隱私權承諾(&amp;V)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Task Manager KAVO…</source>
        <translation>關於 Task Manager KAVO(&amp;A)…</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+134"/>
        <source>Open in a browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+134"/>
        <source>This session has no browser to open a link with. The address has been copied to the clipboard:

%1</source>
        <translation>此工作階段沒有可用來開啟連結的瀏覽器。網址已複製到剪貼簿：

%1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>&amp;Start Scan</source>
        <translation>開始掃描(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;ume Scan</source>
        <translation>繼續掃描(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Pause Scan</source>
        <translation>暫停掃描(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top Scan</source>
        <translation>停止掃描(&amp;T)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are running the current release.</source>
        <translation>您執行的是目前的版本。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KAVO %1 is available.

Open the KAVO download page?</source>
        <translation>KAVO %1 已推出。

要開啟 KAVO 下載頁面嗎？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The download page address is not an https web address, so it was not opened:

%1</source>
        <translation>下載頁面網址不是 https 網址，因此未開啟：

%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>KAVO could not check for updates.</source>
        <translation>KAVO 無法檢查更新。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screen_recording_control.cpp" line="-6"/>
        <source>Stop Video Recording</source>
        <translation>停止影片錄製</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finishing Recording…</source>
        <translation>正在完成錄製…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Recording…</source>
        <translation>正在開始錄製…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The recording folder could not be created.</source>
        <translation>無法建立錄製資料夾。</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The recording could not be written to %1.</source>
        <translation>無法將錄製內容寫入 %1。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recording saved</source>
        <translation>錄製內容已儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was saved to %2.</source>
        <translation>%1 已儲存至 %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Recording failed</source>
        <translation>錄製失敗</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/modes/screensaver_launch.cpp" line="+24"/>
        <source>The screensaver needs OpenGL 3.3, which the graphics driver could not provide for this display.</source>
        <translation>螢幕保護程式需要 OpenGL 3.3，但圖形驅動程式無法為此顯示器提供。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The screensaver could not be started. Rebuild or reinstall KAVO.</source>
        <translation>無法啟動螢幕保護程式。請重新建置或重新安裝 KAVO。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The screensaver stopped unexpectedly.</source>
        <translation>螢幕保護程式意外停止。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>KAVO Screensaver</source>
        <translation>KAVO 螢幕保護程式</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/navigation_rail.cpp" line="+47"/>
        <source>Task Manager pages</source>
        <translation>工作管理員頁面</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Colors</source>
        <translation>色彩(&amp;C)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/page_switching.cpp" line="+1"/>
        <source>Filter startup apps</source>
        <translation>篩選啟動應用程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter users</source>
        <translation>篩選使用者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter services</source>
        <translation>篩選服務</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by process name</source>
        <translation>依處理程序名稱篩選</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter applications</source>
        <translation>篩選應用程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter drivers</source>
        <translation>篩選驅動程式</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/processes_forwarders.cpp" line="-37"/>
        <source>Process actions unavailable</source>
        <translation>無法執行處理程序動作</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Process action queue is busy</source>
        <translation>處理程序動作佇列忙碌中</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/relaunch.cpp" line="+66"/>
        <location line="+26"/>
        <source>Run as administrator</source>
        <translation>以系統管理員身分執行</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>An elevated instance could not be started. Running the client as administrator needs polkit&apos;s pkexec.</source>
        <translation>無法啟動提高權限的執行個體。以系統管理員身分執行用戶端需要 polkit 的 pkexec。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>An elevated instance could not be started. polkit did not authorize it: there may be no authentication agent in this session.</source>
        <translation>無法啟動提高權限的執行個體。polkit 未授權：此工作階段中可能沒有驗證代理程式。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/settings_save_worker.cpp" line="+95"/>
        <source>Settings persistence unavailable</source>
        <translation>設定保存功能無法使用</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings could not be saved: %1</source>
        <translation>無法儲存設定：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Settings could not be loaded: %1</source>
        <translation>無法載入設定：%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/status_bar.cpp" line="+72"/>
        <source>Open Provider Diagnostics</source>
        <translation>開啟提供者診斷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provider Diagnostics</source>
        <translation>提供者診斷</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for Linux providers</source>
        <translation>正在等待 Linux 提供者</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>%n provider(s) unavailable</source>
        <translation>
            <numerusform>%n 個提供者無法使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n provider(s) degraded</source>
        <translation>
            <numerusform>%n 個提供者已降級</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Native providers healthy</source>
        <translation>原生提供者狀態良好</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Provider Diagnostics: %1</source>
        <translation>開啟提供者診斷：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 • %2 processes</source>
        <translation>%1 • %2 個處理程序</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <translation>電源與頻率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flight Recorder</source>
        <translation>飛航記錄器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installed Apps</source>
        <translation>已安裝的應用程式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drivers</source>
        <translation>驅動程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk Space</source>
        <translation>磁碟空間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benchmarks</source>
        <translation>效能測試</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task Manager KAVO</source>
        <translation>Task Manager KAVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Administrator]</source>
        <translation>[系統管理員]</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Linux provider unavailable</source>
        <translation>Linux 提供者無法使用</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Linux provider failed: %1</source>
        <translation>Linux 提供者失敗：%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+61"/>
        <source>Benchmark progress</source>
        <translation>效能測試進度</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_page.cpp" line="+549"/>
        <source>File Type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder Size</source>
        <translation>資料夾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balls</source>
        <translation>圓球</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks</source>
        <translation>方塊</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/scan_targets.cpp" line="+41"/>
        <source>Home</source>
        <translation>家目錄</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>All Disks</source>
        <translation>所有磁碟</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/format/value_texts.cpp" line="-168"/>
        <location line="+29"/>
        <location filename="../../host/linux_client/pages/performance/performance_visuals.cpp" line="-147"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="+174"/>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="+226"/>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+70"/>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Access denied</source>
        <translation>存取遭拒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stale</source>
        <translation>過時</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../host/linux_client/pages/performance/device_texts.cpp" line="-58"/>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="+41"/>
        <source> (stale)</source>
        <translation> (過時)</translation>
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
        <translation>磁碟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Internet</source>
        <translation>網際網路</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>KAVO Score</source>
        <translation>KAVO 分數</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>CPU Benchmark</source>
        <translation>CPU 效能測試</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GPU Benchmark</source>
        <translation>GPU 效能測試</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk Benchmark</source>
        <translation>磁碟效能測試</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Benchmark</source>
        <translation>網際網路效能測試</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_panel.cpp" line="+116"/>
        <source>% Utilization by core</source>
        <translation>% 使用率 (依核心)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% Utilization by engine</source>
        <translation>% 使用率 (依引擎)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance cores</source>
        <translation>效能核心</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU cores</source>
        <translation>CPU 核心</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>%1 cores</source>
        <translation>%1 個核心</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Efficiency cores</source>
        <translation>效率核心</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPU cores</source>
        <translation>GPU 核心</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>%1 engines</source>
        <translation>%1 個引擎</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Neural Engine</source>
        <translation>神經引擎</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media Engine</source>
        <translation>媒體引擎</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 total</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-96"/>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thermals</source>
        <translation>散熱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sensors</source>
        <translation>%1 個感應器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature by sensor</source>
        <translation>依感應器顯示溫度</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 history</source>
        <translation>%1 歷程記錄</translation>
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
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="+121"/>
        <source>REPLAY</source>
        <translation>重播</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RECORDING</source>
        <translation>錄製中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNSAVED</source>
        <translation>未儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry Save</source>
        <translation>重試儲存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LIVE</source>
        <translation>即時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 samples</source>
        <translation>%1 個樣本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Safe capture limit reached; stop to save the samples collected.</source>
        <translation>已達安全擷取上限；請停止以儲存已收集的樣本。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+126"/>
        <source>Saved %1</source>
        <translation>已儲存 %1</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Waiting for telemetry</source>
        <translation>正在等待遙測資料</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This machine</source>
        <translation>此電腦</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 performance cores • %2 efficiency cores • %3 GPU engines</source>
        <translation>%1 個效能核心 • %2 個效率核心 • %3 個 GPU 引擎</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 CPU cores • %2 GPU engines</source>
        <translation>%1 個 CPU 核心 • %2 個 GPU 引擎</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1</source>
        <translation>錄製於 %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close the replay before starting a recording.</source>
        <translation>開始錄製前請先關閉重播。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Waiting for the first telemetry sample.</source>
        <translation>正在等待第一個遙測樣本。</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Choose a Flight Recorder trace to replay</source>
        <translation>選擇要重播的飛航記錄器追蹤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KAVO Flight Recorder (*.kavotrace)</source>
        <translation>KAVO 飛航記錄器 (*.kavotrace)</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recordings.cpp" line="+87"/>
        <source>The recording folder could not be created.</source>
        <translation>無法建立錄製資料夾。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/sensor_tree_rows.cpp" line="-10"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltages</source>
        <translation>電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures</source>
        <translation>溫度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powers</source>
        <translation>功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levels (Energy Perf)</source>
        <translation>層級 (能源效能)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>使用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks</source>
        <translation>時脈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counters</source>
        <translation>計數器</translation>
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
        <translation>輸送量</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Waiting…</source>
        <translation>正在等待…</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/summary/summary_cpu_vfd_label.cpp" line="-196"/>
        <source>CPU Overview</source>
        <translation>CPU 概觀</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="-6"/>
        <source>CPU %1</source>
        <translation>CPU %1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_tray_indicator.cpp" line="+34"/>
        <source>Task Manager KAVO is recording. Click to stop.</source>
        <translation>Task Manager KAVO 正在錄製。按一下即可停止。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/screen_recording_session.cpp" line="+47"/>
        <source>A recording is already in progress.</source>
        <translation>錄製已在進行中。</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The recording was never started.</source>
        <translation>錄製從未開始。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+89"/>
        <source>Not scanned yet</source>
        <translation>尚未掃描</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../host/linux_client/benchmarks/adaptive_gauge.cpp" line="+261"/>
        <source> benchmark gauge</source>
        <translation> 效能測試儀表</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_history_table.cpp" line="+79"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+55"/>
        <source>History</source>
        <translation>歷程記錄</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="+9"/>
        <location line="+134"/>
        <source>Clear History…</source>
        <translation>清除歷程記錄…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>附註</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Benchmark runs will appear here as they complete.</source>
        <translation>效能測試執行結果會在完成時顯示於此。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Date,%1 (%2),%3 (%4),Notes</source>
        <translation>日期,%1 (%2),%3 (%4),附註</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Clear benchmark history?</source>
        <translation>要清除效能測試歷程記錄嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes every recorded run and note. There is no undo.</source>
        <translation>這會移除每一筆已記錄的執行結果與附註。此動作無法復原。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-2"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benchmark history was not saved</source>
        <translation>未儲存效能測試歷程記錄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any previous history file is still intact. Check free disk space and permissions, then choose Retry.</source>
        <translation>先前的歷程記錄檔仍完好無缺。請檢查可用磁碟空間與權限，然後選擇「重試」。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/benchmark_score_widget.cpp" line="+164"/>
        <location line="+107"/>
        <source>KAVO score %1</source>
        <translation>KAVO 分數 %1</translation>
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
        <translation>磁碟：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>單核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multi</source>
        <translation>多核</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+106"/>
        <source>Compute</source>
        <translation>運算</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+1"/>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+330"/>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+1"/>
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+140"/>
        <location filename="../../host/linux_client/window/self_test/checkpoints.cpp" line="+55"/>
        <source>Run All Benchmarks</source>
        <translation>執行所有效能測試</translation>
    </message>
    <message>
        <location line="-135"/>
        <location filename="../../host/linux_client/benchmarks/benchmark_widget_base.cpp" line="+41"/>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="+92"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+75"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+66"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="+330"/>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that machine.</source>
        <translation>KAVO 分數以 %1 為基準值 100；CPU、GPU 和磁碟分數皆相對於該電腦。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score comparisons are valid only per version, per platform.</source>
        <translation>分數僅能在相同版本、相同平台之間比較。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1 %2</source>
        <translation>這是 %1 %2</translation>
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
        <translation>正在執行所有效能測試…</translation>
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
        <translation>完成</translation>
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
        <translation>啟動</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/cpu_benchmark.cpp" line="-125"/>
        <source>Single core</source>
        <translation>單核心</translation>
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
        <translation>多核心</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+110"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-223"/>
        <location line="+22"/>
        <location line="+175"/>
        <source>Gop/sec</source>
        <translation>Gop/sec</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Testing one CPU core…</source>
        <translation>正在測試一個 CPU 核心…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>CPU test failed: worker could not be started</source>
        <translation>CPU 測試失敗：無法啟動工作程序</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>CPU test failed: worker resource error</source>
        <translation>CPU 測試失敗：工作程序資源錯誤</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Testing all CPU cores…</source>
        <translation>正在測試所有 CPU 核心…</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="+27"/>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="+17"/>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-27"/>
        <source>Test complete</source>
        <translation>測試完成</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/disk_benchmark.cpp" line="-109"/>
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
        <translation>測試資料夾：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose benchmark folder</source>
        <translation>選擇效能測試資料夾</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Checking free space…</source>
        <translation>正在檢查可用空間…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk test failed: worker could not be started</source>
        <translation>磁碟測試失敗：無法啟動工作程序</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Disk test failed: %1</source>
        <translation>磁碟測試失敗：%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/gpu_benchmark.cpp" line="-213"/>
        <location line="+22"/>
        <location line="+172"/>
        <source>Top/sec</source>
        <translation>Top/sec</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+193"/>
        <source>GPU test failed: %1</source>
        <translation>GPU 測試失敗：%1</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>An offscreen OpenGL surface could not be created.</source>
        <translation>無法建立螢幕外 OpenGL 繪圖面。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+161"/>
        <source>Testing GPU compute…</source>
        <translation>正在測試 GPU 運算…</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>GPU test failed: worker could not be started</source>
        <translation>GPU 測試失敗：無法啟動工作程序</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Testing GPU graphics…</source>
        <translation>正在測試 GPU 圖形…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This measured %1, a software renderer running on the CPU rather than a GPU.</source>
        <translation>此次測量的是 %1，這是在 CPU 而非 GPU 上執行的軟體轉譯器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test complete. %1</source>
        <translation>測試完成。%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/benchmarks/internet_benchmark.cpp" line="-197"/>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>上傳</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>not enough memory for the upload payload</source>
        <translation>記憶體不足，無法容納上傳資料</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testing upload speed…</source>
        <translation>正在測試上傳速度…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Testing download speed…</source>
        <translation>正在測試下載速度…</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The download test received no usable data.</source>
        <translation>下載測試未收到可用的資料。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upload test sent no usable data.</source>
        <translation>上傳測試未傳送可用的資料。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Internet test failed: %1</source>
        <translation>網際網路測試失敗：%1</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/disk_lights/disk_lights_strip.cpp" line="+72"/>
        <source>Disk activity lights</source>
        <translation>磁碟活動指示燈</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use Left and Right to choose a disk, then Enter to open it.</source>
        <translation>使用向左鍵和向右鍵選擇磁碟，然後按 Enter 鍵開啟。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_scan_history_client.cpp" line="+159"/>
        <source>Couldn&apos;t read the scan history folder, or it holds too many entries to manage safely.</source>
        <translation>無法讀取掃描歷程記錄資料夾，或其中的項目過多而無法安全管理。</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n saved scan(s) could not be read and are not listed.</source>
        <translation>
            <numerusform>%n 個已儲存的掃描無法讀取，因此未列出。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_canvas.cpp" line="+222"/>
        <source>Disk usage map</source>
        <translation>磁碟使用量地圖</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/diskspace/disk_space_history_widget.cpp" line="-89"/>
        <source>Finished scans are saved here.</source>
        <translation>已完成的掃描會儲存在這裡。</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Disk Space</source>
        <translation>磁碟空間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the scan history?</source>
        <translation>要清除掃描歷程記錄嗎？</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved scan(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>將移除 %n 個已儲存的掃描。此動作無法復原。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear History</source>
        <translation>清除歷程記錄</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/flight_recorder/flight_recorder_widget.cpp" line="-181"/>
        <source>Waiting for telemetry</source>
        <translation>正在等待遙測資料</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>LIVE</source>
        <translation>即時</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay…</source>
        <translation>重播…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Replay</source>
        <translation>關閉重播</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay position</source>
        <translation>重播位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag to move through the recording</source>
        <translation>拖曳以瀏覽錄製內容</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Unsaved Flight Recorder trace</source>
        <translation>未儲存的飛航記錄器追蹤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flight Recorder trace could not be saved. Close and discard the captured trace?</source>
        <translation>無法儲存飛航記錄器追蹤。要關閉並捨棄擷取的追蹤嗎？</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/power/power_and_freq_widget.cpp" line="+56"/>
        <source>Power and frequency sensors</source>
        <translation>電源與頻率感應器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor</source>
        <translation>感應器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_core_grid.cpp" line="+58"/>
        <location line="+18"/>
        <source>CPU core activity</source>
        <translation>CPU 核心活動</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_quadrants.cpp" line="+31"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEM</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TEMP</source>
        <translation>溫度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISK</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NET</source>
        <translation>網路</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POWER</source>
        <translation>電源</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALERT</source>
        <translation>警示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thermal alerts</source>
        <translation>散熱警示</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/popout/popout_window.cpp" line="+181"/>
        <source>Change popout placement and skin</source>
        <translation>變更浮動視窗位置與外觀</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the popout off</source>
        <translation>關閉浮動視窗</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_countdown.cpp" line="+17"/>
        <source>Recording starts…</source>
        <translation>即將開始錄製…</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>Recording starts in %1</source>
        <translation>%1 後開始錄製</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/recording/recording_transport.cpp" line="+99"/>
        <source>Recording transport</source>
        <translation>錄製控制列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space starts or stops a recording of the current page.</source>
        <translation>按空白鍵可開始或停止錄製目前頁面。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Stop recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording time %1</source>
        <translation>錄製時間 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not recording</source>
        <translation>未在錄製</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/detail_pane_widget.cpp" line="+81"/>
        <source>Selection details</source>
        <translation>選取項目詳細資料</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select a single entry for detail information.</source>
        <translation>選取單一項目以取得詳細資訊。</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph.cpp" line="+101"/>
        <source>Performance history graph</source>
        <translation>效能歷程圖表</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/widgets/history_graph_interaction.cpp" line="+270"/>
        <source>Click for History</source>
        <translation>按一下以查看歷程記錄</translation>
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
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../host/linux_client/window/self_test/self_test_run.cpp" line="+304"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n 個檔案</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoteSettings</name>
    <message>
        <location filename="../../host/linux_client/pages/settings/settings_page.cpp" line="-6"/>
        <source>Remote connections</source>
        <translation>遠端連線</translation>
    </message>
</context>
<context>
    <name>RemoteText</name>
    <message>
        <location filename="../../host/linux_client/remote/linux_remote_text.cpp" line="-90"/>
        <source>% Utilization over 60 seconds</source>
        <translation>60 秒內的 % 使用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory in use</source>
        <translation>使用中的記憶體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active time</source>
        <translation>作用時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network throughput</source>
        <translation>網路輸送量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPU utilization</source>
        <translation>GPU 使用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neural engine activity</source>
        <translation>神經引擎活動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package power</source>
        <translation>SoC 封裝功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package power</source>
        <translation>CPU 封裝功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System power consumption</source>
        <translation>系統耗電量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotspot temperature</source>
        <translation>熱點溫度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilization</source>
        <translation>使用率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>作用中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low power</source>
        <translation>低耗電</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>一般</translation>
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
        <translation>低耗電模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SoC package</source>
        <translation>SoC 封裝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU package</source>
        <translation>CPU 封裝</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n logical processors</source>
        <translation>
            <numerusform>%n 個邏輯處理器</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC Power</source>
        <translation>交流電源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A native provider is unavailable</source>
        <translation>有原生提供者無法使用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A native provider is degraded</source>
        <translation>有原生提供者已降級</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native providers healthy</source>
        <translation>原生提供者狀態良好</translation>
    </message>
</context>
<context>
    <name>SummaryDisplayMode</name>
    <message>
        <location filename="../../host/linux_client/window/menu_bar.cpp" line="-324"/>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono</source>
        <translation>單色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amber</source>
        <translation>琥珀色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>SystemInfoCatalog</name>
    <message>
        <location filename="../../host/linux_client/format/system_info_rows.cpp" line="+60"/>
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
        <translation>無需動作；此來源的運作方式即是如此</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do; this machine does not offer it</source>
        <translation>無需動作；此電腦不提供此功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grant the read the reference describes; running elevated is not needed</source>
        <translation>授予參考資料所述的讀取權限；不需要以提高的權限執行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Install or start the component the reference names</source>
        <translation>安裝或啟動參考資料所指名的元件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run the client elevated</source>
        <translation>以提高的權限執行用戶端</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to install or grant; report it if it persists</source>
        <translation>無需安裝或授權任何項目；若持續發生請回報</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Affects</source>
        <translation>影響範圍</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-45"/>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="+4"/>
        <source>Reference</source>
        <translation>參考資料</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/performance/performance_detail_storage.cpp" line="-9"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="+315"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+180"/>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_catalog.cpp" line="-266"/>
        <location line="+174"/>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <location line="-165"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-81"/>
        <source>Time since boot</source>
        <translation>開機後經過時間</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Speed</source>
        <translation>速度</translation>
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
        <translation>剩餘時間</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-69"/>
        <source>Supported</source>
        <translation>支援</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-11"/>
        <location line="+12"/>
        <source>Degraded</source>
        <translation>降級</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Not applicable</source>
        <translation>不適用</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="+1"/>
        <source>Access denied</source>
        <translation>存取遭拒</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-10"/>
        <location line="+13"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+6"/>
        <source>Average response time</source>
        <translation>平均回應時間</translation>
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
        <translation>作用時間</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Overview</source>
        <translation>硬體概觀</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Storage</source>
        <translation>儲存裝置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostics</source>
        <translation>診斷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Native Providers</source>
        <translation>原生提供者</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capabilities</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+42"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Engines</source>
        <translation>引擎</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location filename="../../host/linux_client/pages/system_info/system_info_software_rows.cpp" line="-19"/>
        <source>Healthy</source>
        <translation>良好</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting</source>
        <translation>正在重新啟動</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Link speed</source>
        <translation>連結速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Load average (1 min)</source>
        <translation>平均負載 (1 分鐘)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (5 min)</source>
        <translation>平均負載 (5 分鐘)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load average (15 min)</source>
        <translation>平均負載 (15 分鐘)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 running, %3 failed)</source>
        <translation>%1 (%2 個執行中，%3 個失敗)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Running as</source>
        <translation>執行身分</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data age</source>
        <translation>資料經過時間</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample duration</source>
        <translation>取樣持續時間</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Native error</source>
        <translation>原生錯誤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnostic</source>
        <translation>診斷</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sampled at</source>
        <translation>取樣時間</translation>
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
        <translation>CPU 功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>能源</translation>
    </message>
</context>
</TS>
