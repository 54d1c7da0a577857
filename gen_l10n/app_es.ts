<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Añadir lista de reproducción</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Añadido a favoritos</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Actualizar automáticamente TV en directo, películas y series cada 2 días</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Actualizar automáticamente TV en directo, películas y series cada día</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Actualizar automáticamente TV en directo, películas y series en cada inicio</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>No puedes eliminar la lista de reproducción de demostración.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>No puedes editar la lista de reproducción de demostración.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Reparto</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>TV a la carta</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Cambiar lista de reproducción</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Elegir canal de la guía</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Continuar con los datos guardados</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Ya tienes la versión más reciente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La contraseña actual no es correcta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar lista de reproducción</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Haz clic en Sí para eliminar la lista de reproducción. Haz clic en No para cancelar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clave del dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>No hay nada en esta lista de reproducción.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activar subtítulos</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introducir M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guía TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Haz clic en Sí para salir de la aplicación. Haz clic en No para cancelar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Buscar la película</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Sin conexión: se muestran las listas guardadas.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Agrupar fuentes de respaldo</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>No hay programas para este canal.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>No se pudo cargar la guía de programas: el servidor rechazó la solicitud.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>No se pudo cargar la guía de programas: no se puede acceder al servidor.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>La última importación de la guía falló: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Importando la guía…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Emparejar automáticamente</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Aún no se ha importado ninguna guía</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Desfase horario de la guía</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Dirección http(s) o archivo local</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 canales emparejados</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Fuentes de la guía</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorías de TV en directo</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorías de series</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma(s)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>No se pudo comprobar la versión más reciente. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Orden de los canales en directo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>No se pudo cargar esta lista: no se puede acceder al servidor.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Esta dirección no ofrece una lista de reproducción.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>No se pudo cargar esta lista: el servidor respondió con un error.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Esta lista supera el límite de descarga y no se ha cargado.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>No se pudo leer esta lista.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduce una nueva contraseña</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>No hay pistas de audio o aún no se han cargado</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Abre %1 y añade una lista de reproducción para este dispositivo con la dirección MAC %2 y la clave del dispositivo %3; después pulsa Recargar.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Todavía no hay ninguna lista de reproducción</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>No hay subtítulos o aún no se han cargado</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player es un reproductor multimedia genérico y no incluye ningún contenido ni listas de reproducción.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player no vende listas de reproducción ni suscripciones</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por fecha de incorporación</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por valoración</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>No se ha podido cambiar la contraseña del control parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Control parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>La contraseña del control parental se ha cambiado correctamente.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirma la nueva contraseña</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posición de la imagen en imagen</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Haz clic en Sí para detener la reproducción. Haz clic en No para cancelar.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Introduce el nombre de la lista</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programas</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recientemente</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Grabar ahora se detiene al final del programa</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Cancelar programación</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Grabaciones a la vez</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>¿Eliminar esta grabación?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Grabación detenida: el disco está casi lleno</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Carpeta de grabaciones</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Esta carpeta no admite grabaciones</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Margen de grabación después</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Margen de grabación antes</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Espacio libre que conservar</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Perdida</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>No grabada: demasiadas a la vez</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Programada</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Aún no hay grabaciones</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Actualizar guía ahora</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Cambiar automáticamente con los recordatorios</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Recordatorio eliminado</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Recordatorio creado</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Empieza a las %1 en %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Eliminado de favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>¿Reanudar la reproducción desde la última posición?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Buscar películas</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Seleccionar color de fondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Seleccionar color de los subtítulos</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de la A a la Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de la Z a la A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>fuente %1 de %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Empezar con el último canal</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>¿Detener la reproducción?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista de reproducción</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Esta dirección no ofrece una emisión reproducible.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>El servidor rechazó la emisión.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>La emisión dejó de enviar imágenes.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>No se puede acceder al servidor de la emisión.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fondo de los subtítulos</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Color de los subtítulos</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamaño de los subtítulos</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista de subtítulos</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ajustes de subtítulos</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>El cambio se aplica después de Recargar.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para añadir o gestionar las listas de reproducción, introduce los siguientes datos en el sitio web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Esperando la lista de canales en directo…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Esperando la lista de películas…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Esperando la descarga de la lista…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Esperando la respuesta del proveedor de la lista…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Esperando la lista de series…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Esperando la respuesta del servidor…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Ver temporada</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
</TS>
