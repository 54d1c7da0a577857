<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Afspeellijst toevoegen</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Toegevoegd aan favorieten</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live-tv, films en series elke 2 dagen automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live-tv, films en series dagelijks automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live-tv, films en series bij elke start automatisch bijwerken</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet verwijderen.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet bewerken.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Rolverdeling</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Terugkijken</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Taal wijzigen</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Andere afspeellijst kiezen</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Gidskanaal kiezen</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Doorgaan met opgeslagen gegevens</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Je hebt al de nieuwste versie</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Het huidige wachtwoord is onjuist</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Afspeellijst verwijderen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik op Ja om de afspeellijst te verwijderen. Klik op Nee om te annuleren.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Apparaatsleutel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Er staat niets in deze afspeellijst.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ondertiteling inschakelen</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U invoeren</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-gids</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUITEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik op Ja om de app af te sluiten. Klik op Nee om te annuleren.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorieten</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film zoeken</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Geen verbinding: de opgeslagen lijsten worden getoond.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Reservebronnen groeperen</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Gids</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Geen programma's voor deze zender.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>De programmagids kon niet worden geladen: de server heeft het verzoek geweigerd.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>De programmagids kon niet worden geladen: de server is niet bereikbaar.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>De laatste import van de gids is mislukt: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Gids wordt geïmporteerd…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Automatisch koppelen</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Nog geen gids geïmporteerd</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Tijdverschuiving van de gids</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s)-adres of lokaal bestand</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 kanalen gekoppeld</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Gidsbronnen</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Live-categorieën verbergen</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Seriecategorieën verbergen</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-uursnotatie</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-uursnotatie</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal/talen</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>De nieuwste versie kon niet worden gecontroleerd. Probeer het later opnieuw.</translation>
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
        <translation>Sortering livezenders</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Deze lijst kon niet worden geladen: de server is niet bereikbaar.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Dit adres levert geen afspeellijst op.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Deze lijst kon niet worden geladen: de server antwoordde met een fout.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Deze lijst is groter dan de downloadlimiet en is niet geladen.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Deze lijst kon niet worden gelezen.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adres</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Voer een nieuw wachtwoord in</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Geen audiosporen of nog niet geladen</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Open %1 en voeg een afspeellijst toe voor dit apparaat met MAC-adres %2 en apparaatsleutel %3, en druk daarna op Opnieuw laden.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Nog geen afspeellijst</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Geen ondertiteling of nog niet geladen</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player is een algemene mediaspeler en bevat zelf geen content of afspeellijsten.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player verkoopt geen afspeellijsten of abonnementen</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website openen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sorteren op datum toegevoegd</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sorteren op nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sorteren op beoordeling</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Het wachtwoord voor ouderlijk toezicht kon niet worden gewijzigd</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ouderlijk toezicht</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Het wachtwoord voor ouderlijk toezicht is gewijzigd.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bevestig het nieuwe wachtwoord</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Positie beeld-in-beeld</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik op Ja om het afspelen te stoppen. Klik op Nee om te annuleren.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Naam van de afspeellijst</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Voer een naam voor de playlist in</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programma's</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Recent bekeken</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Nu opnemen stopt aan het einde van het programma</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Bezig met opnemen</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Planning annuleren</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Opnamen tegelijk</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Deze opname verwijderen?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Opname gestopt: de schijf is bijna vol</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Map voor opnamen</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Deze map kan geen opnamen opslaan</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Opnamemarge na</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Opnamemarge voor</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Vrije ruimte om te bewaren</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Niet opgenomen: te veel tegelijk</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Gepland</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>In map tonen</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Nog geen opnamen</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Gids nu vernieuwen</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Automatisch overschakelen bij herinneringen</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Herinnering verwijderd</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Herinnering ingesteld</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Begint om %1 op %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Overschakelen</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Verwijderd uit favorieten</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Afspelen hervatten vanaf de laatste positie?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Verder kijken</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Zenders zoeken</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Films zoeken</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Kleur ondertiteling kiezen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sorteren van A tot Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sorteren van Z tot A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>bron %1 van %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Starten met het laatste kanaal</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Afspelen stoppen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Afspeellijst bewerken</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Dit adres geeft geen afspeelbare stream.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>De server heeft de stream geweigerd.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>De stream stuurt geen beeld meer.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>De server van de stream is niet bereikbaar.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Achtergrond ondertiteling</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kleur ondertiteling</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Grootte ondertiteling</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ondertitelingsspoor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Instellingen ondertiteling</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>De wijziging gaat in na Opnieuw laden.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Gebruik de volgende gegevens op de website om afspeellijsten toe te voegen of te beheren</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Tv-gids</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Wachten op de lijst met live-zenders…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Wachten op de lijst met films…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Wachten tot de playlist is gedownload…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Wachten op antwoord van de aanbieder van de playlist…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Wachten op de lijst met series…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Wachten op antwoord van de server…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Seizoen bekijken</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
