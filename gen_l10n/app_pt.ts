<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Adicionar lista de reprodução</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Adicionado aos favoritos</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporção</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Atualizar automaticamente TV em direto, filmes e séries a cada 2 dias</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Atualizar automaticamente TV em direto, filmes e séries todos os dias</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Atualizar automaticamente TV em direto, filmes e séries sempre que a aplicação é iniciada</translation>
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
        <translation>Não é possível eliminar a lista de reprodução de demonstração.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Não é possível editar a lista de reprodução de demonstração.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Elenco</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>TV em diferido</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Alterar idioma</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Mudar de lista de reprodução</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Escolher canal do guia</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar palavra-passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Continuar com os dados guardados</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Já tem a versão mais recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>A palavra-passe atual não está correta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduza a sua palavra-passe atual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar lista de reprodução</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Clique em Sim para eliminar a lista de reprodução. Clique em Não para cancelar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chave do dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Esta lista de reprodução não tem nada.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ativar legendas</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introduzir M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guia TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Clique em Sim para sair da aplicação. Clique em Não para cancelar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Procurar o filme</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Sem ligação: a mostrar as listas guardadas.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Agrupar fontes de reserva</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Sem programas para este canal.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Não foi possível carregar o guia de programação: o servidor recusou o pedido.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Não foi possível carregar o guia de programação: o servidor não está acessível.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>A última importação do guia falhou: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>A importar o guia…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Associar automaticamente</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Ainda não foi importado nenhum guia</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Desvio horário do guia</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Endereço http(s) ou ficheiro local</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 canais associados</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Fontes do guia</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorias de TV em direto</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorias de séries</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Não foi possível verificar a versão mais recente. Tente novamente mais tarde.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Em direto</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordenação dos canais em direto</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV em direto</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Não foi possível carregar esta lista: o servidor não está acessível.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Este endereço não fornece uma lista de reprodução.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Não foi possível carregar esta lista: o servidor respondeu com um erro.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Esta lista é maior do que o limite de transferência e não foi carregada.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Não foi possível ler esta lista.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduza uma nova palavra-passe</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Sem faixas de áudio ou ainda a carregar</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Abra %1 e adicione uma lista de reprodução para este dispositivo com o endereço MAC %2 e a chave do dispositivo %3; depois prima Recarregar.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Ainda não há nenhuma lista de reprodução</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Sem legendas ou ainda a carregar</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>O Nuvarro IPTV Player é um leitor multimédia genérico e não inclui quaisquer conteúdos nem listas de reprodução.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>O Nuvarro IPTV Player não vende listas de reprodução nem subscrições</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir o site</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por data de adição</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por classificação</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Não foi possível alterar a palavra-passe do controlo parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controlo parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>A palavra-passe do controlo parental foi alterada com êxito.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirme a nova palavra-passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posição da imagem na imagem</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Canto superior direito</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Clique em Sim para parar a reprodução. Clique em Não para cancelar.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome da lista de reprodução</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Introduza o nome da playlist</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programas</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recentemente</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Gravar agora para no fim do programa</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>A gravar</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Cancelar agendamento</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Gravações em simultâneo</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Eliminar esta gravação?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Gravação parada: o disco está quase cheio</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Pasta das gravações</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Esta pasta não pode receber gravações</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Margem de gravação depois</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Margem de gravação antes</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Espaço livre a manter</translation>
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
        <translation>Não gravada: demasiadas ao mesmo tempo</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Agendada</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Ainda não há gravações</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Atualizar guia agora</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Mudar automaticamente nos lembretes</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Ignorar</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Lembrete removido</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Lembrete definido</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Começa às %1 em %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Mudar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Removido dos favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Retomar a reprodução a partir da última posição?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar a ver</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Pesquisar canais</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Pesquisar filmes</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Selecionar a cor de fundo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Selecionar a cor das legendas</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de A a Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de Z a A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>fonte %1 de %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Iniciar no último canal</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Parar a reprodução?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista de reprodução</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Este endereço não dá uma emissão reproduzível.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>O servidor recusou a emissão.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>A emissão deixou de enviar imagem.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>O servidor da emissão não está acessível.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fundo das legendas</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Cor das legendas</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamanho das legendas</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Faixa de legendas</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Definições de legendas</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>A alteração produz efeito depois de Recarregar.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato da hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para adicionar ou gerir as listas de reprodução, utilize os seguintes dados no site</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Guia de TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>A aguardar a lista de canais em direto…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>A aguardar a lista de filmes…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>A aguardar a transferência da playlist…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>A aguardar a resposta do fornecedor da playlist…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>A aguardar a lista de séries…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>A aguardar a resposta do servidor…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Ver a temporada</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
</TS>
