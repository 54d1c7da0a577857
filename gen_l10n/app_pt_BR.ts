<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Adicionar playlist</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Atualizar automaticamente TV ao vivo, filmes e séries a cada 2 dias</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Atualizar automaticamente TV ao vivo, filmes e séries todos os dias</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Atualizar automaticamente TV ao vivo, filmes e séries sempre que o app for aberto</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Não é possível excluir a playlist de demonstração.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Não é possível editar a playlist de demonstração.</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Assistir de novo</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Trocar de playlist</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Continuar com os dados salvos</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Você já tem a versão mais recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>A senha atual está incorreta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Excluir playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Clique em Sim para excluir a playlist. Clique em Não para cancelar.</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Não há nada nesta playlist.</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Digite o M3U</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Clique em Sim para sair do app. Clique em Não para cancelar.</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Buscar o filme</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Sem conexão: mostrando as listas salvas.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Agrupar fontes de backup</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Nenhum programa para este canal.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Não foi possível carregar o guia de programação: o servidor recusou a solicitação.</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Importando o guia…</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Nenhum guia importado ainda</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Ajuste de horário do guia</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Endereço http(s) ou arquivo local</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorias de TV ao vivo</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Não foi possível verificar a versão mais recente. Tente de novo mais tarde.</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordenação dos canais ao vivo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV ao vivo</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Este endereço não fornece uma playlist.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Esta lista é maior que o limite de download e não foi carregada.</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Digite uma nova senha</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Sem faixas de áudio ou ainda carregando</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Abra %1 e adicione uma playlist para este dispositivo com o endereço MAC %2 e a chave do dispositivo %3, depois toque em Recarregar.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Nenhuma playlist ainda</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Sem legendas ou ainda carregando</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>O Nuvarro IPTV Player é um reprodutor de mídia genérico e não inclui nenhum conteúdo nem playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>O Nuvarro IPTV Player não vende playlists nem assinaturas</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Não foi possível alterar a senha do controle parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controle parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>A senha do controle parental foi alterada com sucesso.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirme a nova senha</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome da playlist</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Digite o nome da playlist</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Excluir esta gravação?</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Concluída</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Não gravada: muitas ao mesmo tempo</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar assistindo</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Buscar canais</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Buscar filmes</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar playlist</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Este endereço não fornece uma transmissão reproduzível.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>O servidor recusou a transmissão.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>A transmissão parou de enviar imagem.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>O servidor da transmissão não está acessível.</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Configurações de legendas</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Aguardando a lista de canais ao vivo…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Aguardando a lista de filmes…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Aguardando o download da playlist…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Aguardando a resposta do provedor da playlist…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Aguardando a lista de séries…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Aguardando a resposta do servidor…</translation>
    </message>
</context>
</TS>
