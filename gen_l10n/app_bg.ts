<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добавяне на плейлист</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Добавено в любими</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Съотношение на страните</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиозапис</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автоматично обновяване на каналите, филмите и сериалите на всеки 2 дни</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автоматично обновяване на каналите, филмите и сериалите всеки ден</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автоматично обновяване на каналите, филмите и сериалите при всяко стартиране</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматично обновяване</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо плейлистът не може да бъде изтрит.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо плейлистът не може да бъде редактиран.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Актьорски състав</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архив</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Смяна на езика</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Смяна на плейлиста</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Избор на файл</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Избор на канал от програмата</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потвърждаване на паролата</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Продължи със запазените данни</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Вече използвате най-новата версия</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Текущата парола е грешна</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Въведете текущата си парола</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Изтриване на плейлиста</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натиснете „Да“, за да изтриете плейлиста. Натиснете „Не“, за да откажете.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ на устройството</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>В този плейлист няма нищо.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включване на субтитрите</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Въведете адрес на M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>ТВ програма</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натиснете „Да“, за да излезете от приложението. Натиснете „Не“, за да откажете.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Любими</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Намиране на филма</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Няма връзка: показват се запазените списъци.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Групиране на резервните източници</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Програма</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Няма предавания за този канал.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Програмата не можа да се зареди: сървърът отказа заявката.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Програмата не можа да се зареди: сървърът е недостъпен.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Последният импорт на програмата е неуспешен: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Импортиране на програмата…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Автоматично съпоставяне</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Все още няма импортирана програма</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Часово отместване на програмата</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s) адрес или локален файл</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>Съпоставени канали: %1</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Източници на програмата</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скриване на категориите на живо</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скриване на категориите сериали</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часов формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часов формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Език(а)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Не успяхме да проверим най-новата версия. Опитайте отново по-късно.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>На живо</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Подреждане на каналите на живо</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Телевизия на живо</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Този списък не можа да се зареди: сървърът е недостъпен.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Този адрес не съдържа плейлист.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Този списък не можа да се зареди: сървърът отговори с грешка.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Този списък е по-голям от ограничението за изтегляне и не беше зареден.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Този списък не можа да бъде прочетен.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адрес</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова парола</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Въведете нова парола</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Няма аудиозаписи или още не са заредени</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Отворете %1 и добавете плейлист за това устройство с MAC адрес %2 и ключ на устройството %3, след което натиснете Презареди.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Все още няма плейлист</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Няма субтитри или още не са заредени</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player е универсален медиен плейър и не съдържа никакво съдържание или плейлисти.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player не продава плейлисти или абонаменти</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Изкл.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отваряне на уебсайта</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Подреждане по дата на добавяне</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Подреждане по номер</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Подреждане по рейтинг</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Паролата за родителски контрол не можа да бъде променена</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родителски контрол</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Паролата за родителски контрол е променена успешно.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Потвърдете новата парола</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролите не съвпадат</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Долу вляво</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Долу вдясно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Позиция на картината в картината</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе вляво</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе вдясно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пускане</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натиснете „Да“, за да спрете възпроизвеждането. Натиснете „Не“, за да откажете.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Име на плейлиста</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Въведете име на плейлиста</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Предавания</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Наскоро гледани</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Записът сега спира в края на предаването</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Записва се</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Отмяна на графика</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Едновременни записи</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Да се изтрие ли този запис?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Записът спря: дискът е почти пълен</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Завършено</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Папка за записи</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>В тази папка не могат да се записват записи</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Запас след края</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Запас преди началото</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Свободно място за запазване</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Пропуснато</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Не е записано: твърде много едновременно</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Насрочено</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Покажи в папката</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Все още няма записи</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Обнови програмата сега</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Презареждане</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Автоматично превключване при напомняне</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Затвори</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Напомнянето е премахнато</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Напомнянето е зададено</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Започва в %1 по %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Превключи</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Премахване от любими</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Премахнато от любими</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продължаване</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Да продължи ли възпроизвеждането от последната позиция?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продължаване на гледането</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Търсене на канали</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Търсене на филми</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Изберете цвят на фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Изберете цвят на субтитрите</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Подреждане от А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Подреждане от Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>източник %1 от %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Стартиране с последния канал</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Спиране на възпроизвеждането?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редактиране на плейлиста</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Този адрес не дава поток, който може да се пусне.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Сървърът отказа потока.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Потокът спря да изпраща картина.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Сървърът на потока е недостъпен.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон на субтитрите</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвят на субтитрите</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер на субтитрите</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Запис на субтитрите</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки на субтитрите</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Изкл.</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Промяната влиза в сила след „Презареждане“.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат на часа</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>За да добавите или управлявате плейлисти, използвайте следните данни в уебсайта</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлър</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>ТВ програма</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестен</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Обновяване сега</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Изчакване на списъка с канали на живо…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Изчакване на списъка с филми…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Изчакване на изтеглянето на плейлистата…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Изчакване на отговор от доставчика на плейлистата…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Изчакване на списъка със сериали…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Изчакване на отговор от сървъра…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледане на сезона</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
