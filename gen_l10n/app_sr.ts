<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додај плејлисту</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Додато у омиљене</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Размера слике</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудио запис</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Аутоматски ажурирај канале уживо, филмове и серије свака 2 дана</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Аутоматски ажурирај канале уживо, филмове и серије сваког дана</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Аутоматски ажурирај канале уживо, филмове и серије при сваком покретању</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Аутоматско ажурирање</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо плејлиста не може да се избрише.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо плејлиста не може да се измени.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Улоге</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Пропуштено</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Промени језик</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Промени плејлисту</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Izaberi datoteku</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Изабери канал водича</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потврди лозинку</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Повежи</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Настави са сачуваним подацима</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Већ имате најновију верзију</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Тренутна лозинка није тачна</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Унесите тренутну лозинку</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Избриши плејлисту</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Кликните на Да да бисте избрисали плејлисту. Кликните на Не да бисте отказали.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Кључ уређаја</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>У овој плејлисти нема ничега.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Укључи титлове</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Унесите M3U адресу</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>ТВ водич</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗЛАЗ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Кликните на Да да бисте изашли из апликације. Кликните на Не да бисте отказали.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Омиљено</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Пронађи филм</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Нема везе: приказују се сачуване листе.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Групиши резервне изворе</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Водич</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Нема програма за овај канал.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Водич кроз програм није учитан: сервер је одбио захтев.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Водич кроз програм није учитан: сервер није доступан.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Последњи увоз водича није успео: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Увоз водича…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Упари аутоматски</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Водич још није увезен</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Временски помак водича</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s) адреса или локална датотека</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>Упарено канала: %1</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Извори водича</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Сакриј категорије уживо</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Сакриј категорије серија</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовни формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовни формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Језик(а)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Није могуће проверити најновију верзију. Покушајте поново касније.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Уживо</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Редослед канала уживо</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ТВ уживо</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Ова листа није могла да се учита: сервер није доступан.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Ова адреса не даје плејлисту.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Ова листа није могла да се учита: сервер је одговорио грешком.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Ова листа је већа од ограничења за преузимање и није учитана.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Ова листа није могла да се прочита.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова лозинка</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Унесите нову лозинку</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Нема аудио записа или још нису учитани</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Отворите %1 и додајте плејлисту за овај уређај са MAC адресом %2 и кључем уређаја %3, а затим притисните Поново учитај.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Још нема плејлисте</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Нема титлова или још нису учитани</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player је општи медијски плејер и не садржи никакав садржај ни плејлисте.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player не продаје плејлисте ни претплате</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отвори веб-сајт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Поређај по датуму додавања</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Поређај по броју</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Поређај по оцени</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Промена лозинке родитељског надзора није успела</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родитељски надзор</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Лозинка родитељског надзора је успешно промењена.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Потврдите нову лозинку</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Лозинке се не подударају</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Доле лево</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Доле десно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положај слике у слици</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе лево</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе десно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пусти</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Кликните на Да да бисте зауставили репродукцију. Кликните на Не да бисте отказали.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назив плејлисте</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Унесите назив плејлисте</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Емисије</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно гледано</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Снимање сада се зауставља на крају емисије</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Снима се</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Откажи распоред</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Истовремени снимци</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Обрисати овај снимак?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Снимање је заустављено: диск је скоро пун</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Завршено</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Фасцикла за снимке</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>У ову фасциклу не могу да се чувају снимци</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Резерва снимања после</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Резерва снимања пре</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Слободан простор који се чува</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Пропуштено</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Није снимљено: превише истовремено</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Заказано</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Прикажи у фасцикли</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Снимци</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Још нема снимака</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Освежи водич сада</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Аутоматска промена код подсетника</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Одбаци</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Подсетник је уклоњен</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Подсетник је постављен</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Почиње у %1 на %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Промени</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Уклони из омиљених</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Уклоњено из омиљених</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Наставити репродукцију од последње позиције?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Настави гледање</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Претражи канале</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Претражи филмове</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезона</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Изабери боју позадине</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Изабери боју титлова</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серије</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Поређај од А до Ш</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Поређај од Ш до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>izvor %1 od %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Почни од последњег канала</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зауставити репродукцију?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Измени плејлисту</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Ова адреса не даје стрим који може да се пусти.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Сервер је одбио стрим.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Стрим је престао да шаље слику.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Сервер стрима није доступан.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Позадина титлова</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Боја титлова</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Величина титлова</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Запис титлова</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Подешавања титлова</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Укључено</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Промена важи после „Поново учитај“.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времена</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Да бисте додали плејлисте или управљали њима, унесите следеће податке на веб-сајту</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трејлер</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>ТВ водич</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ажурирај сада</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Чека се листа канала уживо…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Чека се листа филмова…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Чека се преузимање плејлисте…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Чека се одговор добављача плејлисте…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Чека се листа серија…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Чека се одговор сервера…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледај сезону</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
