<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Format d’image</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Mettre à jour automatiquement le direct, les films et les séries tous les 2 jours</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Mettre à jour automatiquement le direct, les films et les séries chaque jour</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Mettre à jour automatiquement le direct, les films et les séries à chaque démarrage</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Vous ne pouvez pas supprimer la playlist de démonstration.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Vous ne pouvez pas modifier la playlist de démonstration.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Distribution</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Changer de playlist</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Choisir la chaîne du guide</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Continuer avec les données enregistrées</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Vous utilisez déjà la dernière version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Le mot de passe actuel est incorrect</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Veuillez saisir votre mot de passe actuel</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Cliquez sur Oui pour supprimer la playlist. Cliquez sur Non pour annuler.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clé de l’appareil</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Cette playlist ne contient rien.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activer les sous-titres</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Saisir l’adresse M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guide TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Cliquez sur Oui pour quitter l’application. Cliquez sur Non pour annuler.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Rechercher le film</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Pas de connexion : affichage des listes enregistrées.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Regrouper les sources de secours</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Aucun programme pour cette chaîne.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Le guide des programmes n'a pas pu être chargé : le serveur a refusé la demande.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Le guide des programmes n'a pas pu être chargé : le serveur est injoignable.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Le dernier import du guide a échoué : %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Import du guide…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Associer automatiquement</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Aucun guide importé</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Décalage horaire du guide</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Adresse http(s) ou fichier local</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 chaînes associées</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Sources du guide</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Masquer les catégories du direct</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Masquer les catégories de séries</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 heures</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue(s)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Impossible de vérifier la dernière version. Réessayez plus tard.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Tri des chaînes en direct</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Impossible de charger cette liste : le serveur est injoignable.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Cette adresse ne fournit pas de liste de lecture.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Impossible de charger cette liste : le serveur a répondu par une erreur.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Cette liste dépasse la limite de téléchargement et n'a pas été chargée.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Impossible de lire cette liste.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Veuillez saisir un nouveau mot de passe</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Aucune piste audio ou chargement en cours</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Ouvrez %1 et ajoutez une liste de lecture pour cet appareil avec l'adresse MAC %2 et la clé d'appareil %3, puis appuyez sur Recharger.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Aucune liste de lecture pour l'instant</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Aucun sous-titre ou chargement en cours</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player est un lecteur multimédia généraliste et ne contient aucun contenu ni aucune playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player ne vend ni playlists ni abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Trier par date d’ajout</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Trier par numéro</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Trier par note</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Échec de la modification du mot de passe du contrôle parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Le mot de passe du contrôle parental a bien été modifié.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Veuillez confirmer le nouveau mot de passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Position de l’incrustation</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Cliquez sur Oui pour arrêter la lecture. Cliquez sur Non pour annuler.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Veuillez saisir le nom de la playlist</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programmes</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vus récemment</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>L'enregistrement immédiat s'arrête à la fin du programme</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Annuler la programmation</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Enregistrements simultanés</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Supprimer cet enregistrement ?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Enregistrement arrêté : le disque est presque plein</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Ce dossier ne peut pas recevoir d'enregistrements</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Marge d'enregistrement après</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Marge d'enregistrement avant</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Espace libre à conserver</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Manqué</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Non enregistré : trop à la fois</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Programmé</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Aucun enregistrement pour l’instant</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Actualiser le guide</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Changer automatiquement aux rappels</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Rappel supprimé</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Rappel programmé</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Commence à %1 sur %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Changer</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Retiré des favoris</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Reprendre la lecture là où vous l’aviez laissée ?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Rechercher des chaînes</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Rechercher des films</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Choisir la couleur des sous-titres</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Trier de A à Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Trier de Z à A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>source %1 sur %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Démarrer sur la dernière chaîne</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Arrêter la lecture ?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Cette adresse ne donne pas de flux lisible.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Le serveur a refusé le flux.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Le flux n'envoie plus d'images.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Le serveur du flux est injoignable.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fond des sous-titres</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Couleur des sous-titres</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Taille des sous-titres</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Piste de sous-titres</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Paramètres des sous-titres</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>La modification prend effet après Recharger.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format de l’heure</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Pour ajouter ou gérer vos playlists, saisissez les valeurs suivantes sur le site web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Guide TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>En attente de la liste des chaînes en direct…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>En attente de la liste des films…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>En attente du téléchargement de la playlist…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>En attente de la réponse du fournisseur de la playlist…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>En attente de la liste des séries…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>En attente de la réponse du serveur…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Regarder la saison</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
</TS>
