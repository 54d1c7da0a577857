<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tilføj playliste</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Føjet til favoritter</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Billedformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Lydspor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Opdater live-tv, film og serier automatisk hver 2. dag</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Opdater live-tv, film og serier automatisk hver dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Opdater live-tv, film og serier automatisk ved hver start</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan ikke slette demo-playlisten.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan ikke redigere demo-playlisten.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Medvirkende</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Se bagud</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Skift sprog</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Skift playliste</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Vælg fil</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Vælg guidekanal</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Fortsæt med gemte data</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Du har allerede den nyeste version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Den nuværende adgangskode er forkert</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Indtast din nuværende adgangskode</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Slet playliste</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik på Ja for at slette playlisten. Klik på Nej for at annullere.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhedsnøgle</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Der er intet på denne playliste.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Slå undertekster til</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Indtast M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUT</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik på Ja for at afslutte appen. Klik på Nej for at annullere.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritter</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Find filmen</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Ingen forbindelse: viser de gemte lister.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Gruppér reservekilder</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Ingen programmer for denne kanal.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Programoversigten kunne ikke indlæses: serveren afviste anmodningen.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Programoversigten kunne ikke indlæses: serveren kan ikke nås.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Seneste import af guide mislykkedes: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Importerer guide…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Match automatisk</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Ingen guide importeret endnu</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Tidsforskydning for guide</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s)-adresse eller lokal fil</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 kanaler matchet</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Guidekilder</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skjul live-kategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skjul seriekategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timersformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timersformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Den nyeste version kunne ikke kontrolleres. Prøv igen senere.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Direkte</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering af livekanaler</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Listen kunne ikke indlæses: serveren kan ikke nås.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Denne adresse giver ikke en playliste.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Listen kunne ikke indlæses: serveren svarede med en fejl.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Listen er større end downloadgrænsen og blev ikke indlæst.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Listen kunne ikke læses.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Ny adgangskode</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Indtast en ny adgangskode</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ingen lydspor, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Åbn %1 og tilføj en playliste til denne enhed med MAC-adressen %2 og enhedsnøglen %3, og tryk derefter på Genindlæs.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Ingen playliste endnu</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Ingen undertekster, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player er en almindelig medieafspiller og indeholder hverken indhold eller playlister.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player sælger ikke playlister eller abonnementer</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Åbn webstedet</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sorter efter senest tilføjet</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sorter efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sorter efter bedømmelse</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Adgangskoden til forældrekontrol kunne ikke ændres</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Forældrekontrol</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Adgangskoden til forældrekontrol er ændret.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekræft den nye adgangskode</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Adgangskoderne stemmer ikke overens</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Placering af billede-i-billede</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik på Ja for at stoppe afspilningen. Klik på Nej for at annullere.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlistens navn</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Indtast et navn til playlisten</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programmer</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Senest set</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Optag nu stopper ved programmets slutning</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Optager</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Annullér planlægning</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Optagelser på én gang</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Vil du slette denne optagelse?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Optagelsen stoppede: disken er næsten fuld</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Mappe til optagelser</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Denne mappe kan ikke bruges til optagelser</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Margen efter</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Margen før</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Ledig plads at bevare</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Gået glip af</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Ikke optaget: for mange på én gang</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Planlagt</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Optagelser</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Ingen optagelser endnu</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Opdater guide nu</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Skift automatisk ved påmindelser</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Afvis</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Påmindelse fjernet</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Påmindelse sat</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Starter kl. %1 på %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Skift</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Fjernet fra favoritter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Vil du fortsætte afspilningen fra sidste position?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Se videre</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Søg efter kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Søg efter film</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sæson</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vælg baggrundsfarve</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vælg farve på undertekster</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sorter A-Å</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sorter Å-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>kilde %1 af %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Start med sidste kanal</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Vil du stoppe afspilningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Rediger playliste</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Denne adresse giver ikke en stream, der kan afspilles.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Serveren afviste streamen.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Streamen holdt op med at sende billeder.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Streamens server kan ikke nås.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Baggrund for undertekster</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farve på undertekster</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Størrelse på undertekster</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertekstspor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Indstillinger for undertekster</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Ændringen træder i kraft efter Genindlæs.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Brug følgende oplysninger på webstedet for at tilføje eller administrere playlister</translation>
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
        <translation>Ukendt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Opdater nu</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Venter på listen over livekanaler…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Venter på listen over film…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Venter på at playlisten bliver hentet…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Venter på svar fra playlistens udbyder…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Venter på listen over serier…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Venter på svar fra serveren…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Se sæsonen</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
