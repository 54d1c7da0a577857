<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Добавлено в избранное</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиодорожка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автообновление каналов, фильмов и сериалов раз в 2 дня</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автообновление каналов, фильмов и сериалов каждый день</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автообновление каналов, фильмов и сериалов при каждом запуске</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автообновление</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист нельзя удалить.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист нельзя изменить.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>В ролях</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архив</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Сменить язык</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Сменить плейлист</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Выбрать файл</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Выбрать канал телегида</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Продолжить с сохранёнными данными</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>У вас уже установлена последняя версия</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Неверный текущий пароль</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Нажмите «Да», чтобы удалить плейлист. Нажмите «Нет», чтобы отменить.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ устройства</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>В этом плейлисте ничего нет.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включить субтитры</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введите адрес M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Телепрограмма</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Нажмите «Да», чтобы выйти из приложения. Нажмите «Нет», чтобы отменить.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Найти фильм</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Нет соединения: показаны сохранённые списки.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Группировать резервные источники</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Телегид</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Для этого канала нет передач.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Не удалось загрузить телепрограмму: сервер отклонил запрос.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Не удалось загрузить телепрограмму: сервер недоступен.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Последний импорт телегида не удался: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Импорт телегида…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Сопоставить автоматически</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Телегид ещё не импортирован</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Сдвиг времени телегида</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Адрес http(s) или локальный файл</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>Сопоставлено каналов: %1</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Источники телегида</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скрыть категории ТВ-каналов</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скрыть категории сериалов</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовой формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовой формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык(и)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Не удалось проверить наличие новой версии. Повторите попытку позже.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>В эфире</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортировка ТВ-каналов</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Не удалось загрузить этот список: сервер недоступен.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>По этому адресу нет плейлиста.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Не удалось загрузить этот список: сервер ответил ошибкой.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Этот список больше лимита загрузки и не был загружен.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Не удалось прочитать этот список.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Аудиодорожек нет или они ещё не загружены</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Откройте %1 и добавьте плейлист для этого устройства с MAC-адресом %2 и ключом устройства %3, затем нажмите «Перезагрузить».</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Плейлиста пока нет</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Субтитров нет или они ещё не загружены</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player — универсальный медиаплеер, он не содержит никакого контента или плейлистов.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player не продаёт плейлисты и подписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Открыть сайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Сортировать по дате добавления</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Сортировать по номеру</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Сортировать по рейтингу</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не удалось изменить пароль родительского контроля</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Пароль родительского контроля успешно изменён.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Внизу слева</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Внизу справа</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положение окна «картинка в картинке»</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Вверху слева</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Вверху справа</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Нажмите «Да», чтобы остановить воспроизведение. Нажмите «Нет», чтобы отменить.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Название плейлиста</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Введите название плейлиста</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Передачи</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно просмотренные</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Запись сейчас останавливается в конце передачи</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Отменить расписание</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Записей одновременно</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Удалить эту запись?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Запись остановлена: диск почти заполнен</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Папка для записей</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>В эту папку нельзя сохранять записи</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Запас записи после</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Запас записи до</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Сохранять свободное место</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Пропущено</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Не записано: слишком много одновременно</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Запланировано</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Записей пока нет</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Обновить телегид сейчас</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Автопереключение по напоминаниям</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Напоминание удалено</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Напоминание установлено</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Начало в %1 на %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Переключить</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Удалено из избранного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продолжить воспроизведение с места остановки?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Поиск каналов</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Поиск фильмов</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Выберите цвет фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Выберите цвет субтитров</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Сортировать от А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Сортировать от Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>источник %1 из %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Начинать с последнего канала</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Этот адрес не даёт воспроизводимой трансляции.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Сервер отклонил трансляцию.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Трансляция перестала передавать изображение.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Сервер трансляции недоступен.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитров</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвет субтитров</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер субтитров</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Дорожка субтитров</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки субтитров</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Изменение вступит в силу после «Обновить».</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времени</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Чтобы добавить плейлисты или управлять ими, введите на сайте следующие данные</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Ожидание списка каналов в прямом эфире…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Ожидание списка фильмов…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Ожидание загрузки плейлиста…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Ожидание ответа поставщика плейлиста…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Ожидание списка сериалов…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Ожидание ответа сервера…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Смотреть сезон</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
