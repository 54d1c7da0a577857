<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>הוסף</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>הוספת פלייליסט</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>נוסף למועדפים</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>יחס גובה-רוחב</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>רצועת שמע</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>עדכון אוטומטי של ערוצים חיים, סרטים וסדרות כל יומיים</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>עדכון אוטומטי של ערוצים חיים, סרטים וסדרות מדי יום</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>עדכון אוטומטי של ערוצים חיים, סרטים וסדרות בכל הפעלה</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>עדכון אוטומטי</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>לא ניתן למחוק את פלייליסט ההדגמה.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>לא ניתן לערוך את פלייליסט ההדגמה.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>שחקנים</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>צפייה חוזרת</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>שינוי שפה</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>החלפת פלייליסט</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>בחר קובץ</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>בחר ערוץ במדריך</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>אימות סיסמה</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>התחברות</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>להמשיך עם הנתונים השמורים</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>הגרסה הנוכחית היא כבר העדכנית ביותר</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>הסיסמה הנוכחית שגויה</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>יש להזין את הסיסמה הנוכחית</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>מחיקת פלייליסט</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>יש ללחוץ על „כן” כדי למחוק את הפלייליסט. יש ללחוץ על „לא” כדי לבטל.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>מפתח מכשיר</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>אין כלום בפלייליסט הזה.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>הפעלת כתוביות</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>הזנת כתובת M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>לוח שידורים</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>יציאה</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>יש ללחוץ על „כן” כדי לצאת מהאפליקציה. יש ללחוץ על „לא” כדי לבטל.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>מועדפים</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>חיפוש הסרט</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>אין חיבור: מוצגות הרשימות השמורות.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>קיבוץ מקורות גיבוי</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>מדריך</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>אין תוכניות לערוץ זה.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>לא ניתן לטעון את לוח השידורים: השרת דחה את הבקשה.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>לא ניתן לטעון את לוח השידורים: אין גישה לשרת.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>ייבוא המדריך האחרון נכשל: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>מייבא את המדריך…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>התאמה אוטומטית</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>עדיין לא יובא מדריך</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>הפרש שעות במדריך</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>כתובת http(s) או קובץ מקומי</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>הותאמו %1 ערוצים</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>מקורות המדריך</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>הסתרת קטגוריות של שידור חי</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>הסתרת קטגוריות של סדרות</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>דף הבית</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>תצוגת 12 שעות</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>תצוגת 24 שעות</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>שפה/ות</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>לא ניתן היה לבדוק מהי הגרסה העדכנית. נסו שוב מאוחר יותר.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>חי</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>מיון ערוצים חיים</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>שידור חי</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>לא ניתן היה לטעון רשימה זו: אין גישה לשרת.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>כתובת זו אינה מספקת רשימת השמעה.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>לא ניתן היה לטעון רשימה זו: השרת השיב בשגיאה.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>רשימה זו גדולה ממגבלת ההורדה ולא נטענה.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>לא ניתן היה לקרוא רשימה זו.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>כתובת MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>סרטים</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>סיסמה חדשה</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>יש להזין סיסמה חדשה</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>אין רצועות שמע או שהן עדיין בטעינה</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>פתחו את %1 והוסיפו רשימת השמעה למכשיר זה עם כתובת ה-MAC %2 ומפתח המכשיר %3, ולאחר מכן לחצו על טעינה מחדש.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>עדיין אין רשימת השמעה</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>אין כתוביות או שהן עדיין בטעינה</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player הוא נגן מדיה כללי, ואינו כולל תוכן או פלייליסטים כלשהם.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player אינו מוכר פלייליסטים או מינויים</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>פתיחת האתר</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>מיון לפי תאריך הוספה</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>מיון לפי מספר</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>מיון לפי דירוג</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>שינוי הסיסמה של בקרת ההורים נכשל</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>בקרת הורים</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>הסיסמה של בקרת ההורים שונתה בהצלחה.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>יש לאמת את הסיסמה החדשה</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>הסיסמאות אינן תואמות</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>למטה משמאל</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>למטה מימין</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>מיקום תמונה בתוך תמונה</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>למעלה משמאל</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>למעלה מימין</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>הפעלה</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>מהירות הפעלה</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>יש ללחוץ על „כן” כדי לעצור את ההפעלה. יש ללחוץ על „לא” כדי לבטל.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>שם הפלייליסט</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>יש להזין שם לרשימת ההשמעה</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>תוכניות</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>נצפו לאחרונה</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>הקלטה מיידית נעצרת בסוף התוכנית</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>מקליט</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>ביטול התזמון</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>הקלטות בו־זמנית</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>למחוק את ההקלטה הזו?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>ההקלטה נעצרה: הדיסק כמעט מלא</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>נכשל</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>הסתיים</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>תיקיית ההקלטות</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>לא ניתן לשמור הקלטות בתיקייה זו</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>מרווח הקלטה אחרי</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>מרווח הקלטה לפני</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>שטח פנוי שיש לשמור</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 דק׳</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>הוחמץ</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>לא הוקלט: יותר מדי בבת אחת</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>מתוזמן</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>הצגה בתיקייה</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>הקלטות</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>אין עדיין הקלטות</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>רענן את המדריך עכשיו</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>טעינה מחדש</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>מעבר אוטומטי בתזכורות</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>סגירה</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>התזכורת הוסרה</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>התזכורת נקבעה</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>מתחיל ב-%1 ב-%2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>מעבר</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>הסרה מהמועדפים</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>הוסר מהמועדפים</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>להמשיך את ההפעלה מהמיקום האחרון?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>המשך צפייה</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>חיפוש ערוצים</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>חיפוש סרטים</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>עונה</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>בחירת צבע רקע</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>בחירת צבע כתוביות</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>סדרות</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>מיון מ־א עד ת</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>מיון מ־ת עד א</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>מקור %1 מתוך %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>התחלה בערוץ האחרון</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>לעצור את ההפעלה?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>עריכת פלייליסט</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>כתובת זו אינה מספקת שידור שניתן לנגן.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>השרת דחה את השידור.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>השידור הפסיק לשלוח תמונה.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>אין גישה לשרת של השידור.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>רקע כתוביות</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>צבע כתוביות</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>גודל כתוביות</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>רצועת כתוביות</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>הגדרות כתוביות</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>פועל</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>השינוי ייכנס לתוקף אחרי טעינה מחדש.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>תבנית שעה</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>כדי להוסיף או לנהל פלייליסטים, יש להזין את הערכים הבאים באתר</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>טריילר</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>מדריך שידורים</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>עדכון עכשיו</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>ממתין לרשימת הערוצים החיים…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>ממתין לרשימת הסרטים…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>ממתין להורדת רשימת ההשמעה…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>ממתין לתשובת ספק רשימת ההשמעה…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>ממתין לרשימת הסדרות…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>ממתין לתשובת השרת…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>צפייה בעונה</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>כן</translation>
    </message>
</context>
</TS>
