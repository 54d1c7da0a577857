<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>เพิ่มเพลย์ลิสต์</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>เพิ่มในรายการโปรดแล้ว</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>อัตราส่วนภาพ</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุก 2 วัน</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกวัน</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกครั้งที่เปิดแอป</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>อัปเดตอัตโนมัติ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>ไม่สามารถลบเพลย์ลิสต์ตัวอย่างได้</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>ไม่สามารถแก้ไขเพลย์ลิสต์ตัวอย่างได้</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>นักแสดง</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>ดูย้อนหลัง</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>เปลี่ยนภาษา</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>เปลี่ยนเพลย์ลิสต์</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>เลือกช่องในผังรายการ</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>ดำเนินการต่อด้วยข้อมูลที่บันทึกไว้</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>คุณใช้เวอร์ชันล่าสุดอยู่แล้ว</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>รหัสผ่านปัจจุบันไม่ถูกต้อง</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>โปรดป้อนรหัสผ่านปัจจุบัน</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>ลบเพลย์ลิสต์</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>คลิก "ใช่" เพื่อลบเพลย์ลิสต์ หรือคลิก "ไม่" เพื่อยกเลิก</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>คีย์อุปกรณ์</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>ไม่มีอะไรในเพลย์ลิสต์นี้</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>เปิดคำบรรยาย</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>ป้อนที่อยู่ M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>ผังรายการ</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ออก</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>คลิก "ใช่" เพื่อออกจากแอป หรือคลิก "ไม่" เพื่อยกเลิก</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>รายการโปรด</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>หาภาพยนตร์เรื่องนี้</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>ไม่มีการเชื่อมต่อ: กำลังแสดงรายการที่บันทึกไว้</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>จัดกลุ่มแหล่งสำรอง</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>ผังรายการ</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>ไม่มีรายการสำหรับช่องนี้</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>โหลดผังรายการไม่ได้: เซิร์ฟเวอร์ปฏิเสธคำขอ</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>โหลดผังรายการไม่ได้: ไม่สามารถเข้าถึงเซิร์ฟเวอร์ได้</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>การนำเข้าผังรายการครั้งล่าสุดล้มเหลว: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>กำลังนำเข้าผังรายการ…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>จับคู่อัตโนมัติ</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>ยังไม่ได้นำเข้าผังรายการ</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>เวลาชดเชยของผังรายการ</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>ที่อยู่ http(s) หรือไฟล์ในเครื่อง</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>จับคู่ได้ %1 ช่อง</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>แหล่งผังรายการ</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>ซ่อนหมวดหมู่ช่องสด</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>ซ่อนหมวดหมู่ซีรีส์</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>รูปแบบ 12 ชั่วโมง</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>รูปแบบ 24 ชั่วโมง</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>ไม่สามารถตรวจสอบเวอร์ชันล่าสุดได้ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>สด</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>การเรียงช่องสด</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ทีวีสด</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>โหลดรายการนี้ไม่ได้: ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>ที่อยู่นี้ไม่ใช่เพลย์ลิสต์</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>โหลดรายการนี้ไม่ได้: เซิร์ฟเวอร์ตอบกลับด้วยข้อผิดพลาด</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>รายการนี้มีขนาดเกินขีดจำกัดการดาวน์โหลดและไม่ได้ถูกโหลด</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>อ่านรายการนี้ไม่ได้</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>ที่อยู่ MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>โปรดป้อนรหัสผ่านใหม่</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>ไม่มีแทร็กเสียงหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>เปิด %1 แล้วเพิ่มเพลย์ลิสต์สำหรับอุปกรณ์นี้ด้วย Mac Address %2 และรหัสอุปกรณ์ %3 จากนั้นกดโหลดใหม่</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>ยังไม่มีเพลย์ลิสต์</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>ไม่มีคำบรรยายหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player เป็นเครื่องเล่นสื่อทั่วไปและไม่มีเนื้อหาหรือเพลย์ลิสต์ใด ๆ รวมอยู่</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player ไม่ได้จำหน่ายเพลย์ลิสต์หรือการสมัครสมาชิก</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>เปิดเว็บไซต์</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>เรียงตามวันที่เพิ่ม</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>เรียงตามหมายเลข</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>เรียงตามคะแนน</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>เปลี่ยนรหัสผ่านการควบคุมโดยผู้ปกครองไม่สำเร็จ</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>การควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>เปลี่ยนรหัสผ่านการควบคุมโดยผู้ปกครองเรียบร้อยแล้ว</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>โปรดยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>ล่างซ้าย</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>ล่างขวา</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>ตำแหน่งภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>บนซ้าย</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>บนขวา</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>คลิก "ใช่" เพื่อหยุดการเล่น หรือคลิก "ไม่" เพื่อยกเลิก</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>โปรดป้อนชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>รายการ</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>ดูล่าสุด</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>บันทึกทันทีจะหยุดเมื่อรายการจบ</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>กำลังบันทึก</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>ยกเลิกกำหนดการ</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>จำนวนการบันทึกพร้อมกัน</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>ลบการบันทึกนี้หรือไม่?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>หยุดบันทึกแล้ว: ดิสก์ใกล้เต็ม</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>โฟลเดอร์บันทึก</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>โฟลเดอร์นี้ไม่สามารถเก็บการบันทึกได้</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>ระยะเผื่อหลังรายการ</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>ระยะเผื่อก่อนรายการ</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>พื้นที่ว่างที่ต้องเหลือไว้</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 นาที</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>พลาด</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>ไม่ได้บันทึก: พร้อมกันมากเกินไป</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>กำหนดเวลาแล้ว</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>การบันทึก</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>ยังไม่มีการบันทึก</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>รีเฟรชผังรายการตอนนี้</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>สลับอัตโนมัติเมื่อแจ้งเตือน</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>ลบการแจ้งเตือนแล้ว</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>ตั้งการแจ้งเตือนแล้ว</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>เริ่ม %1 ทาง %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>สลับ</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>นำออกจากรายการโปรด</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>นำออกจากรายการโปรดแล้ว</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>เล่นต่อ</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>เล่นต่อจากตำแหน่งล่าสุดหรือไม่</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>ดูต่อ</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>ค้นหาช่อง</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>ค้นหาภาพยนตร์</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>ซีซัน</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>เลือกสีพื้นหลัง</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>เลือกสีคำบรรยาย</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>เรียงจาก ก-ฮ</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>เรียงจาก ฮ-ก</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>แหล่งที่ %1 จาก %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>เริ่มที่ช่องล่าสุด</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>หยุดการเล่นหรือไม่</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>แก้ไขเพลย์ลิสต์</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>ที่อยู่นี้ไม่ได้ให้สตรีมที่เล่นได้</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธสตรีม</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>สตรีมหยุดส่งภาพแล้ว</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>ไม่สามารถเข้าถึงเซิร์ฟเวอร์ของสตรีมได้</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>พื้นหลังคำบรรยาย</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>สีคำบรรยาย</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>ขนาดคำบรรยาย</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>การตั้งค่าคำบรรยาย</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>การเปลี่ยนแปลงจะมีผลหลังจากโหลดใหม่</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>รูปแบบเวลา</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>หากต้องการเพิ่มหรือจัดการเพลย์ลิสต์ ให้ใช้ข้อมูลต่อไปนี้บนเว็บไซต์</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ตัวอย่างภาพยนตร์</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>ผังรายการทีวี</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>อัปเดตตอนนี้</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>กำลังรอรายการช่องถ่ายทอดสด…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>กำลังรอรายการภาพยนตร์…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>กำลังรอดาวน์โหลดเพลย์ลิสต์…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>กำลังรอผู้ให้บริการเพลย์ลิสต์ตอบกลับ…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>กำลังรอรายการซีรีส์…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>กำลังรอเซิร์ฟเวอร์ตอบกลับ…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>ดูซีซันนี้</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
</TS>
