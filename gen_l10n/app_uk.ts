<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додати плейлист</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Додано до обраного</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Співвідношення сторін</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудіодоріжка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автооновлення каналів, фільмів і серіалів раз на 2 дні</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автооновлення каналів, фільмів і серіалів щодня</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автооновлення каналів, фільмів і серіалів під час кожного запуску</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автооновлення</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист не можна видалити.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист не можна змінити.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>У ролях</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архів</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Змінити мову</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Змінити плейлист</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Вибрати файл</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Вибрати канал телегіду</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Підтвердьте пароль</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Продовжити зі збереженими даними</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>У вас уже встановлено останню версію</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Неправильний поточний пароль</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введіть поточний пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Видалити плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натисніть «Так», щоб видалити плейлист. Натисніть «Ні», щоб скасувати.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ пристрою</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>У цьому плейлисті нічого немає.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Увімкнути субтитри</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введіть адресу M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Телепрограма</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВИХІД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натисніть «Так», щоб вийти із застосунку. Натисніть «Ні», щоб скасувати.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Обране</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Знайти фільм</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Немає з'єднання: показано збережені списки.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Групувати резервні джерела</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Телегід</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Немає передач для цього каналу.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Не вдалося завантажити програму передач: сервер відхилив запит.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Не вдалося завантажити програму передач: сервер недоступний.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Останній імпорт телегіду не вдався: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Імпорт телегіду…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Зіставити автоматично</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Телегід ще не імпортовано</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Зсув часу телегіду</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Адреса http(s) або локальний файл</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>Зіставлено каналів: %1</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Джерела телегіду</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Приховати категорії ТБ-каналів</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Приховати категорії серіалів</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-годинний формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-годинний формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Мова(и)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Не вдалося перевірити наявність нової версії. Спробуйте пізніше.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Наживо</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортування ТБ-каналів</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямий ефір</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Не вдалося завантажити цей список: сервер недоступний.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Ця адреса не містить плейлиста.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Не вдалося завантажити цей список: сервер відповів помилкою.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Цей список більший за ліміт завантаження, тому його не завантажено.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Не вдалося прочитати цей список.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новий пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введіть новий пароль</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Аудіодоріжок немає або вони ще не завантажилися</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Відкрийте %1 і додайте плейлист для цього пристрою з MAC-адресою %2 і ключем пристрою %3, потім натисніть «Перезавантажити».</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Плейлиста ще немає</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Субтитрів немає або вони ще не завантажилися</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player — універсальний медіапрогравач, він не містить жодного контенту чи плейлистів.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player не продає плейлисти чи підписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Відкрити сайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Сортувати за датою додавання</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Сортувати за номером</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Сортувати за рейтингом</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не вдалося змінити пароль батьківського контролю</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Батьківський контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Пароль батьківського контролю успішно змінено.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Підтвердьте новий пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Унизу ліворуч</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Унизу праворуч</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положення вікна «картинка в картинці»</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Угорі ліворуч</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Угорі праворуч</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натисніть «Так», щоб зупинити відтворення. Натисніть «Ні», щоб скасувати.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назва плейлиста</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Введіть назву плейлиста</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Передачі</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Нещодавно переглянуті</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Запис зараз зупиняється в кінці передачі</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Іде запис</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Скасувати розклад</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Записів одночасно</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Видалити цей запис?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Запис зупинено: диск майже заповнений</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Тека для записів</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>У цю теку не можна зберігати записи</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Запас запису після</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Запас запису до</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Залишати вільне місце</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Пропущено</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Не записано: забагато одночасно</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Заплановано</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Записів поки немає</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Оновити телегід зараз</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Оновити</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Автоперемикання за нагадуваннями</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Нагадування видалено</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Нагадування встановлено</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Початок о %1 на %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Перемкнути</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Видалити з обраного</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Видалено з обраного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продовжити відтворення з місця зупинки?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продовжити перегляд</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Пошук каналів</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Пошук фільмів</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Виберіть колір фону</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Виберіть колір субтитрів</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серіали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Сортувати від А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Сортувати від Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>джерело %1 з %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Починати з останнього каналу</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зупинити відтворення?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редагувати плейлист</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Ця адреса не дає трансляції, яку можна відтворити.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Сервер відхилив трансляцію.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Трансляція перестала надсилати зображення.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Сервер трансляції недоступний.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитрів</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Колір субтитрів</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Розмір субтитрів</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Доріжка субтитрів</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Налаштування субтитрів</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Зміна набуде чинності після «Оновити».</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат часу</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Щоб додати плейлисти або керувати ними, введіть на сайті такі дані</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Телепрограма</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Очікування списку каналів наживо…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Очікування списку фільмів…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Очікування завантаження плейлиста…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Очікування відповіді постачальника плейлиста…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Очікування списку серіалів…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Очікування відповіді сервера…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Дивитися сезон</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
</context>
</TS>
