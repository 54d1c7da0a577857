<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Lägg till spellista</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Tillagd i favoriter</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Bildformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varannan dag</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varje dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt vid varje start</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan inte ta bort demospellistan.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan inte redigera demospellistan.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Rollista</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Se i efterhand</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Byt språk</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Byt spellista</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Välj fil</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Välj guidekanal</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Fortsätt med sparade data</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Du har redan den senaste versionen</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Det nuvarande lösenordet är fel</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Ta bort spellista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicka på Ja för att ta bort spellistan. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhetsnyckel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Det finns inget i den här spellistan.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivera undertexter</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Ange M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AVSLUTA</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicka på Ja för att avsluta appen. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriter</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Hitta filmen</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Ingen anslutning: de sparade listorna visas.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Gruppera reservkällor</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Inga program för den här kanalen.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Programguiden kunde inte läsas in: servern avvisade begäran.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Programguiden kunde inte läsas in: servern går inte att nå.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Senaste importen av guiden misslyckades: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Importerar guiden…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Matcha automatiskt</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Ingen guide importerad än</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Tidsförskjutning för guiden</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s)-adress eller lokal fil</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 kanaler matchade</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Guidekällor</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Dölj livekategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dölj seriekategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timmarsformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timmarsformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Den senaste versionen kunde inte kontrolleras. Försök igen senare.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Direkt</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering av livekanaler</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Listan kunde inte läsas in: servern kan inte nås.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Den här adressen ger ingen spellista.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Listan kunde inte läsas in: servern svarade med ett fel.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Listan är större än nedladdningsgränsen och lästes inte in.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Listan kunde inte läsas.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmer</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ange ett nytt lösenord</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Inga ljudspår eller inte inlästa ännu</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Öppna %1 och lägg till en spellista för den här enheten med MAC-adressen %2 och enhetsnyckeln %3, och tryck sedan på Läs in igen.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Ingen spellista ännu</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Inga undertexter eller inte inlästa ännu</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player är en allmän mediaspelare och innehåller varken eget innehåll eller spellistor.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player säljer inte spellistor eller abonnemang</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Öppna webbplatsen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortera efter senast tillagd</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortera efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortera efter betyg</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Det gick inte att ändra lösenordet för föräldrakontroll</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Föräldrakontroll</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Lösenordet för föräldrakontroll har ändrats.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekräfta det nya lösenordet</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Lösenorden matchar inte</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Placering av bild-i-bild</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicka på Ja för att avsluta uppspelningen. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Spellistans namn</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Ange ett namn på spellistan</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Program</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Senast sedda</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Spela in nu slutar när programmet slutar</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Spelar in</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Avbryt schemaläggning</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Inspelningar samtidigt</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Ta bort den här inspelningen?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Inspelningen stoppades: disken är nästan full</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Mapp för inspelningar</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Den här mappen kan inte ta emot inspelningar</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Inspelningsmarginal efter</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Inspelningsmarginal före</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Ledigt utrymme att behålla</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Missad</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Inte inspelad: för många samtidigt</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Schemalagd</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Inspelningar</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Inga inspelningar ännu</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Uppdatera guiden nu</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Byt automatiskt vid påminnelser</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Påminnelsen togs bort</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Påminnelse inställd</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Börjar kl. %1 på %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Byt</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Borttagen från favoriter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Vill du fortsätta uppspelningen där du slutade?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Fortsätt titta</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sök kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Sök filmer</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Säsong</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Välj färg på undertexter</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortera A-Ö</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortera Ö-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>källa %1 av %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Starta med senaste kanalen</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Avsluta uppspelningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Redigera spellista</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Den här adressen ger ingen spelbar ström.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Servern avvisade strömmen.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Strömmen slutade skicka bild.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Strömmens server går inte att nå.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Bakgrund för undertexter</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Färg på undertexter</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Storlek på undertexter</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertextspår</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Inställningar för undertexter</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>På</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Ändringen gäller efter Läs in igen.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Använd följande uppgifter på webbplatsen för att lägga till eller hantera spellistor</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>TV-guide</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Väntar på listan med livekanaler…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Väntar på listan med filmer…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Väntar på att spellistan laddas ned…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Väntar på svar från spellistans leverantör…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Väntar på listan med serier…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Väntar på svar från servern…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Se säsongen</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
