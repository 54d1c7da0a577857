<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>添加播放列表</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>已添加到收藏</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>画面比例</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>每 2 天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>每天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>每次启动时自动更新直播、电影和剧集</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>自动更新</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>无法删除演示播放列表。</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>无法编辑演示播放列表。</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>演职人员</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>回看</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>更改语言</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>切换播放列表</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>选择文件</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>选择节目指南频道</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>使用已保存的数据继续</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>当前密码不正确</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>删除播放列表</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>点击“是”删除该播放列表，点击“否”取消。</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>设备密钥</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>此播放列表中没有任何内容。</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>启用字幕</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>输入 M3U 地址</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>节目单</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>点击“是”退出应用，点击“否”取消。</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>查找该电影</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>无网络连接：正在显示已保存的列表。</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>合并备用源</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>节目指南</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>此频道没有节目。</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>无法加载节目指南：服务器拒绝了请求。</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>无法加载节目指南：无法连接到服务器。</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>上次导入节目指南失败：%1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>正在导入节目指南…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>自动匹配</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>尚未导入节目指南</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>节目指南时间偏移</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s) 地址或本地文件</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>已匹配 %1 个频道</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>节目指南来源</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>隐藏直播分类</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>隐藏剧集分类</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 小时制</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 小时制</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>种语言</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>无法检查最新版本，请稍后再试。</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>直播频道排序</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>电视直播</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>无法加载此列表：无法连接到服务器。</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>此地址不是播放列表。</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>无法加载此列表：服务器返回了错误。</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>此列表超过下载大小限制，未加载。</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>无法读取此列表。</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>没有音轨或尚未加载</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>请打开 %1，使用 MAC 地址 %2 和设备密钥 %3 为此设备添加播放列表，然后点击“重新加载”。</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>尚无播放列表</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>没有字幕或尚未加载</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player 是一款通用媒体播放器，不包含任何内容或播放列表。</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player 不出售播放列表或订阅服务</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>打开网站</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>按添加时间排序</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>按编号排序</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>按评分排序</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>家长控制密码修改失败</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>家长控制</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>家长控制密码已成功修改。</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>请确认新密码</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>左下角</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>右下角</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>画中画位置</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>左上角</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>右上角</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>点击“是”停止播放，点击“否”取消。</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>播放列表名称</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>请输入播放列表名称</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>节目</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>最近观看</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>立即录制在节目结束时停止</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>取消预约</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>同时录制数</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>删除此录像？</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>录制已停止：磁盘快满了</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>录制文件夹</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>此文件夹无法保存录制</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>节目后录制余量</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>节目前录制余量</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>保留的可用空间</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>已错过</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>未录制：同时录制的太多</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>已预约</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>录像</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>还没有录像</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>立即刷新节目指南</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>提醒时自动切换</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>已移除提醒</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>已设置提醒</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>%1 在 %2 开始</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>取消收藏</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>已从收藏中移除</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>继续播放</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>是否从上次的位置继续播放？</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>继续观看</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>搜索频道</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>搜索电影</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>季</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>选择字幕颜色</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>按 A-Z 排序</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>按 Z-A 排序</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>第 %1 个源，共 %2 个</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>启动时打开上次的频道</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>停止播放？</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>此地址不提供可播放的直播流。</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>服务器拒绝了直播流。</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>直播流已停止发送画面。</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>无法连接到直播流的服务器。</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>字幕背景</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>字幕颜色</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>字幕大小</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>字幕轨道</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>字幕设置</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>更改将在重新加载后生效。</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>如需添加或管理播放列表，请在网站上使用以下信息</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>预告片</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>电视节目指南</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>正在等待直播频道列表…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>正在等待电影列表…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>正在等待播放列表下载…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>正在等待播放列表提供商响应…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>正在等待剧集列表…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>正在等待服务器响应…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>观看本季</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
