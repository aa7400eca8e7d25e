"""Every word that is drawn into a picture, in the three languages."""

TITLE = {
    "korean": ("브렌베일", "우리 가문 이야기"),
    "english": ("Brenvale", "A Family Saga"),
    "japanese": ("ブレンベイル", "わが一族の物語"),
}

SIGNS = {
    "ready": {"korean": "준비~", "english": "Ready?", "japanese": "よーい"},
    "start": {"korean": "시작!", "english": "GO!", "japanese": "スタート!"},
    "pregnancy_success": {"korean": "임신 성공!", "english": "A baby's coming!",
                          "japanese": "おめでた!"},
    "pregnancy_failed": {"korean": "아쉽지만 실패…", "english": "No luck this time…",
                         "japanese": "ざんねん…"},
    "success": {"korean": "성공!", "english": "Success!", "japanese": "成功!"},
    "failed": {"korean": "실패…", "english": "Failed…", "japanese": "失敗…"},
    "trial_win": {"korean": "승소!", "english": "Case won!", "japanese": "勝訴!"},
    "trial_lose": {"korean": "패소…", "english": "Case lost…", "japanese": "敗訴…"},
}

# Main-screen buttons: the picture is the whole button, so the word is in it.
BUTTONS = {
    "hunting": {"korean": "만남", "english": "Meet", "japanese": "出会い"},
    "propose": {"korean": "청혼", "english": "Propose", "japanese": "プロポーズ"},
    "sex": {"korean": "아기 계획", "english": "Baby", "japanese": "子づくり"},
    "merchant": {"korean": "상점", "english": "Shop", "japanese": "お店"},
    "hire": {"korean": "고용", "english": "Hire", "japanese": "雇う"},
    "waste": {"korean": "사치품", "english": "Luxury", "japanese": "ぜいたく"},
    "judge": {"korean": "재판", "english": "Court", "japanese": "裁判"},
    "family_tree": {"korean": "족보", "english": "Family Tree", "japanese": "家系図"},
    "project": {"korean": "가문 사업", "english": "Projects", "japanese": "一族事業"},
    "family": {"korean": "가족", "english": "Family", "japanese": "家族"},
    "end": {"korean": "다음 해로", "english": "Next Year", "japanese": "次の年へ"},
    "system": {"korean": "저장·종료", "english": "Save & Quit", "japanese": "セーブ終了"},
}

TUTORIAL = {
    "korean": {
        "title": "아기 만들기 방법",
        "steps": [
            "화면 아래쪽을 터치해서 발사!",
            "난자를 맞혀서 체력을 모두 깎으면 임신!",
            "제한 시간은 30초, 총알 수는 내 체력만큼",
            "초록 방울에 맞으면 사라지니 조심!",
        ],
        "next": "준비되면 '다음'을 누르세요!",
    },
    "english": {
        "title": "How to make a baby",
        "steps": [
            "Touch the bottom of the screen to shoot!",
            "Wear each egg down to zero to conceive.",
            "30 seconds; your health is your ammo.",
            "Watch out for the green drops!",
        ],
        "next": "Ready? Tap Next!",
    },
    "japanese": {
        "title": "子づくりのあそび方",
        "steps": [
            "画面の下をタッチして発射!",
            "卵子の体力をゼロにすれば妊娠!",
            "制限時間は30秒、弾数は自分の体力",
            "緑のしずくに当たると消えるので注意!",
        ],
        "next": "準備ができたら「次へ」!",
    },
}

STAFF = {
    "korean": {
        "title": "만든 사람들",
        "rows": [("기획 · 프로그램", "브렌베일 팀"), ("그림", "코드로 한 땀 한 땀"),
                 ("음악 · 효과음", "직접 만든 신시사이저"), ("번역", "한국어 · English · 日本語"),
                 ("제작", "QUORVIK")],
        "thanks": "플레이해 주셔서 감사합니다!",
    },
    "english": {
        "title": "Credits",
        "rows": [("Design & Code", "The Brenvale Team"), ("Art", "Drawn in code, stroke by stroke"),
                 ("Music & Sound", "Our own little synthesiser"), ("Languages", "한국어 · English · 日本語"),
                 ("Made by", "QUORVIK")],
        "thanks": "Thank you for playing!",
    },
    "japanese": {
        "title": "スタッフ",
        "rows": [("企画・プログラム", "ブレンベイル・チーム"), ("グラフィック", "コードで一筆ずつ"),
                 ("音楽・効果音", "自家製シンセサイザー"), ("ことば", "한국어 · English · 日本語"),
                 ("制作", "QUORVIK")],
        "thanks": "遊んでくれてありがとうございます!",
    },
}
