<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Aggiunto ai preferiti</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporzioni</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Aggiorna automaticamente TV in diretta, film e serie ogni 2 giorni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Aggiorna automaticamente TV in diretta, film e serie ogni giorno</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Aggiorna automaticamente TV in diretta, film e serie a ogni avvio</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Non puoi eliminare la playlist demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Non puoi modificare la playlist demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Cambia playlist</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Scegli file</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Scegli canale della guida</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Continua con i dati salvati</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Stai già usando la versione più recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La password attuale non è corretta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Fai clic su Sì per eliminare la playlist. Fai clic su No per annullare.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chiave dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Non c'è nulla in questa playlist.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Attiva sottotitoli</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Inserisci M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guida TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Fai clic su Sì per uscire dall’app. Fai clic su No per annullare.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Cerca il film</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Nessuna connessione: vengono mostrati gli elenchi salvati.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Raggruppa le fonti di riserva</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Nessun programma per questo canale.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Impossibile caricare la guida ai programmi: il server ha rifiutato la richiesta.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Impossibile caricare la guida ai programmi: il server non è raggiungibile.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>L'ultima importazione della guida non è riuscita: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Importazione della guida…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Abbina automaticamente</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Nessuna guida ancora importata</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Scostamento orario della guida</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Indirizzo http(s) o file locale</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 canali abbinati</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Fonti della guida</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Nascondi categorie TV in diretta</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Nascondi categorie serie TV</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato 24 ore</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua/e</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Impossibile verificare la versione più recente. Riprova più tardi.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>In diretta</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordinamento canali in diretta</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Impossibile caricare questo elenco: il server non è raggiungibile.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Questo indirizzo non fornisce una playlist.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Impossibile caricare questo elenco: il server ha risposto con un errore.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Questo elenco supera il limite di download e non è stato caricato.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Impossibile leggere questo elenco.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Inserisci una nuova password</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nessuna traccia audio o caricamento in corso</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Apri %1 e aggiungi una playlist per questo dispositivo con l'indirizzo MAC %2 e la chiave del dispositivo %3, poi premi Ricarica.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Ancora nessuna playlist</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nessun sottotitolo o caricamento in corso</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player è un lettore multimediale generico e non include alcun contenuto né playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player non vende playlist né abbonamenti</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Apri sito web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordina per data di aggiunta</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordina per numero</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordina per valutazione</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Impossibile modificare la password del controllo genitori</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controllo genitori</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>La password del controllo genitori è stata modificata.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posizione PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Fai clic su Sì per interrompere la riproduzione. Fai clic su No per annullare.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome playlist</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Inserisci il nome della playlist</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programmi</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Visti di recente</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Registra ora si ferma alla fine del programma</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Annulla programmazione</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Registrazioni contemporanee</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Eliminare questa registrazione?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Registrazione interrotta: il disco è quasi pieno</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Terminata</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Cartella delle registrazioni</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Questa cartella non può ricevere registrazioni</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Margine di registrazione dopo</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Margine di registrazione prima</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Spazio libero da mantenere</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Persa</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Non registrata: troppe contemporaneamente</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Programmata</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Ancora nessuna registrazione</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Aggiorna guida ora</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Cambia automaticamente con i promemoria</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Promemoria rimosso</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Promemoria impostato</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Inizia alle %1 su %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Cambia</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Rimosso dai preferiti</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Riprendere la riproduzione dall’ultima posizione?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continua a guardare</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Cerca canali</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Cerca film</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Stagione</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Seleziona colore di sfondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Seleziona colore sottotitoli</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serie TV</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordina dalla A alla Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordina dalla Z alla A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>sorgente %1 di %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Inizia dall'ultimo canale</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Interrompere la riproduzione?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Questo indirizzo non fornisce un flusso riproducibile.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Il server ha rifiutato il flusso.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Il flusso ha smesso di inviare immagini.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Il server del flusso non è raggiungibile.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondo sottotitoli</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Colore sottotitoli</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Dimensione sottotitoli</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Traccia sottotitoli</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Impostazioni sottotitoli</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>La modifica ha effetto dopo Ricarica.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Per aggiungere o gestire le playlist, inserisci i seguenti valori sul sito web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>In attesa dell'elenco dei canali in diretta…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>In attesa dell'elenco dei film…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>In attesa del download della playlist…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>In attesa della risposta del fornitore della playlist…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>In attesa dell'elenco delle serie…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>In attesa della risposta del server…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Guarda la stagione</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
</TS>
