<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Zu Favoriten hinzugefügt</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live-TV, Filme und Serien alle 2 Tage automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live-TV, Filme und Serien täglich automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live-TV, Filme und Serien bei jedem Start automatisch aktualisieren</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht gelöscht werden.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht bearbeitet werden.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Besetzung</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up-TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Playlist wechseln</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Kanal im Programmführer wählen</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Mit gespeicherten Daten fortfahren</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Sie verwenden bereits die neueste Version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Das aktuelle Passwort ist falsch</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Bitte geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicken Sie auf „Ja“, um die Playlist zu löschen. Klicken Sie auf „Nein“, um abzubrechen.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Geräteschlüssel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>In dieser Playlist ist nichts enthalten.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Untertitel aktivieren</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U-Adresse eingeben</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicken Sie auf „Ja“, um die App zu beenden. Klicken Sie auf „Nein“, um abzubrechen.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film suchen</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Keine Verbindung: Die gespeicherten Listen werden angezeigt.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Ersatzquellen gruppieren</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Programmführer</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Keine Sendungen für diesen Kanal.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Die Programmübersicht konnte nicht geladen werden: Der Server hat die Anfrage abgelehnt.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Die Programmübersicht konnte nicht geladen werden: Der Server ist nicht erreichbar.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Der letzte Import des Programmführers ist fehlgeschlagen: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Programmführer wird importiert…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Automatisch zuordnen</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Noch kein Programmführer importiert</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Zeitversatz des Programmführers</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s)-Adresse oder lokale Datei</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 Kanäle zugeordnet</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Quellen des Programmführers</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Live-Kategorien ausblenden</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Serienkategorien ausblenden</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache(n)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Die neueste Version konnte nicht geprüft werden. Bitte später erneut versuchen.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortierung der Live-Sender</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Diese Liste konnte nicht geladen werden: Der Server ist nicht erreichbar.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Diese Adresse liefert keine Playlist.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Diese Liste konnte nicht geladen werden: Der Server hat mit einem Fehler geantwortet.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Diese Liste ist größer als das Download-Limit und wurde nicht geladen.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Diese Liste konnte nicht gelesen werden.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Bitte geben Sie ein neues Passwort ein</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Keine Tonspuren vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Öffnen Sie %1 und fügen Sie für dieses Gerät mit der MAC-Adresse %2 und dem Geräteschlüssel %3 eine Playlist hinzu. Drücken Sie dann auf Neu laden.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Noch keine Playlist</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Keine Untertitel vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player ist ein allgemeiner Mediaplayer und enthält keinerlei Inhalte oder Playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player verkauft keine Playlists oder Abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website öffnen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Nach Hinzufügedatum sortieren</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Nach Nummer sortieren</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Nach Bewertung sortieren</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Das Passwort der Kindersicherung konnte nicht geändert werden</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kindersicherung</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Das Passwort der Kindersicherung wurde erfolgreich geändert.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bitte bestätigen Sie das neue Passwort</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Bild-in-Bild-Position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicken Sie auf „Ja“, um die Wiedergabe zu beenden. Klicken Sie auf „Nein“, um abzubrechen.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Name der Playlist</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Bitte einen Namen für die Playlist eingeben</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Sendungen</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Sofortaufnahme endet mit der Sendung</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Planung abbrechen</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Gleichzeitige Aufnahmen</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Diese Aufnahme löschen?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Aufnahme gestoppt: Der Datenträger ist fast voll</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Aufnahmeordner</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>In diesem Ordner können keine Aufnahmen gespeichert werden</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Vorlauf nach der Sendung</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Vorlauf vor der Sendung</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Freien Speicher behalten</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Nicht aufgenommen: zu viele gleichzeitig</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Noch keine Aufnahmen</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Programmführer jetzt aktualisieren</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Bei Erinnerungen automatisch umschalten</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Erinnerung entfernt</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Erinnerung gesetzt</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Beginnt um %1 auf %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wiedergabe an der letzten Position fortsetzen?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Weiterschauen</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sender suchen</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Filme suchen</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Staffel</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Untertitelfarbe wählen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Von A bis Z sortieren</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Von Z bis A sortieren</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>Quelle %1 von %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Mit dem letzten Sender starten</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Wiedergabe beenden?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Diese Adresse liefert keinen abspielbaren Stream.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Der Server hat den Stream abgelehnt.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Der Stream sendet keine Bilder mehr.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Der Server des Streams ist nicht erreichbar.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Untertitelhintergrund</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Untertitelfarbe</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Untertitelgröße</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Untertitelspur</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Untertiteleinstellungen</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Die Änderung wird nach „Neu laden“ wirksam.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Um Playlists hinzuzufügen oder zu verwalten, geben Sie die folgenden Werte auf der Website ein</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>TV-Programm</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Warten auf die Liste der Live-Kanäle…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Warten auf die Liste der Filme…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Warten auf den Download der Playlist…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Warten auf die Antwort des Playlist-Anbieters…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Warten auf die Liste der Serien…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Warten auf die Antwort des Servers…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Staffel ansehen</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
