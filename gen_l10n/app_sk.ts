<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Pridať playlist</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Pridané do obľúbených</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Pomer strán</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Zvuková stopa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každé 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každý deň</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály pri každom spustení</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Ukážkový playlist nemožno odstrániť.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Ukážkový playlist nemožno upraviť.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsadenie</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archív</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zmeniť playlist</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Vybrať súbor</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Vybrať kanál sprievodcu</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potvrdiť heslo</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Pokračovať s uloženými údajmi</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Už máte najnovšiu verziu</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Aktuálne heslo je nesprávne</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Zadajte aktuálne heslo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Odstrániť playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknutím na Áno playlist odstránite. Kliknutím na Nie akciu zrušíte.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kľúč zariadenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>V tomto playliste nič nie je.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Zapnúť titulky</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Zadajte M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>TV program</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>UKONČIŤ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknutím na Áno aplikáciu ukončíte. Kliknutím na Nie akciu zrušíte.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Obľúbené</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Nájsť film</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Bez pripojenia: zobrazujú sa uložené zoznamy.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Zoskupiť záložné zdroje</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Sprievodca</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Pre tento kanál nie sú žiadne programy.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Programový sprievodca sa nepodarilo načítať: server žiadosť odmietol.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Programový sprievodca sa nepodarilo načítať: server je nedostupný.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Posledný import sprievodcu zlyhal: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Importuje sa sprievodca…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Priradiť automaticky</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Zatiaľ nebol importovaný žiadny sprievodca</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Časový posun sprievodcu</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Adresa http(s) alebo miestny súbor</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>Priradených kanálov: %1</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Zdroje sprievodcu</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skryť kategórie živého vysielania</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skryť kategórie seriálov</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-hodinový formát</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-hodinový formát</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jazyk(y)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Najnovšiu verziu sa nepodarilo overiť. Skúste to znova neskôr.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Naživo</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Zoradenie živých kanálov</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Živé vysielanie</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Tento zoznam sa nepodarilo načítať: server nie je dostupný.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Táto adresa neposkytuje zoznam skladieb.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Tento zoznam sa nepodarilo načítať: server odpovedal chybou.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Tento zoznam je väčší ako limit sťahovania a nebol načítaný.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Tento zoznam sa nepodarilo prečítať.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC adresa</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nové heslo</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Zadajte nové heslo</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Žiadne zvukové stopy alebo sa ešte nenačítali</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Otvorte %1 a pridajte zoznam skladieb pre toto zariadenie s MAC adresou %2 a kľúčom zariadenia %3, potom stlačte Znovu načítať.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Zatiaľ žiadny zoznam skladieb</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Žiadne titulky alebo sa ešte nenačítali</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player je univerzálny prehrávač médií a neobsahuje žiadny obsah ani playlisty.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player nepredáva playlisty ani predplatné</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otvoriť webovú stránku</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Zoradiť podľa dátumu pridania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Zoradiť podľa čísla</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Zoradiť podľa hodnotenia</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Heslo rodičovskej kontroly sa nepodarilo zmeniť</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Rodičovská kontrola</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Heslo rodičovskej kontroly bolo úspešne zmenené.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Vľavo dole</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Poloha obrazu v obraze</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Vľavo hore</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Vpravo hore</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknutím na Áno prehrávanie ukončíte. Kliknutím na Nie akciu zrušíte.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Názov playlistu</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Zadajte názov playlistu</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programy</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Nedávno pozerané</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Nahrávanie teraz sa zastaví na konci relácie</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Nahráva sa</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Zrušiť plán</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Nahrávky naraz</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Odstrániť tento záznam?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Nahrávanie sa zastavilo: disk je takmer plný</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Zlyhalo</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Dokončené</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Priečinok nahrávok</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Do tohto priečinka nemožno ukladať nahrávky</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Rezerva nahrávania po</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Rezerva nahrávania pred</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Voľné miesto na zachovanie</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Zmeškané</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Nenahrané: príliš veľa naraz</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Naplánované</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Zobraziť v priečinku</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Záznamy</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Zatiaľ žiadne záznamy</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Obnoviť sprievodcu teraz</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Znova načítať</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Automaticky prepnúť pri pripomienkach</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Zavrieť</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Pripomienka odstránená</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Pripomienka nastavená</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Začína o %1 na %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Prepnúť</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Odstrániť z obľúbených</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Odstránené z obľúbených</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Pokračovať v prehrávaní od poslednej pozície?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Pokračovať v pozeraní</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Hľadať kanály</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Hľadať filmy</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Séria</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vybrať farbu pozadia</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vybrať farbu titulkov</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriály</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Zoradiť od A po Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Zoradiť od Z po A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>zdroj %1 z %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Začať posledným kanálom</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zastaviť prehrávanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Upraviť playlist</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Táto adresa neposkytuje prehrateľné vysielanie.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Server vysielanie odmietol.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Vysielanie prestalo posielať obraz.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Server vysielania je nedostupný.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Pozadie titulkov</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farba titulkov</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Veľkosť titulkov</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Stopa titulkov</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Nastavenia titulkov</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Zapnuté</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Zmena sa prejaví po použití Znova načítať.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formát času</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Ak chcete pridať alebo spravovať playlisty, zadajte na webovej stránke nasledujúce údaje</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Upútavka</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>TV program</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Neznáma</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizovať teraz</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Čaká sa na zoznam živých kanálov…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Čaká sa na zoznam filmov…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Čaká sa na stiahnutie playlistu…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Čaká sa na odpoveď poskytovateľa playlistu…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Čaká sa na zoznam seriálov…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Čaká sa na odpoveď servera…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Pozerať sériu</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
</context>
</TS>
