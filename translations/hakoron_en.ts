<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>hakoron::AboutDialog</name>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立体図形知覚教育用ソフト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::AnswerRecord</name>
    <message>
        <source>マジックブロック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作った問題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>復習</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::AtomicSave</name>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込む権限がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダーの場所にフォルダーではないものがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めませんでした（エラー番号 %1）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::Backdrop</name>
    <message>
        <source>ハコロン？  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::BinaryFile</name>
    <message>
        <source>ファイルがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取れません（読む権限がないかもしれません）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::BlockPlayWindow</name>
    <message>
        <source>ハコロン？--【マジックブロックあそび】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>つかえるブロック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>へいめんず</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>かぞえながらくずす(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やめる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックをおくところ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>していだん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>つかったブロックすう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カウントブロックすう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>つかえるブロックすう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パターンよみこみ(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パターンきろく(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>くずす(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>へいめんず(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>かいてん(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もどる(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>だんめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ここにはブロックはつめません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おけません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このうえには もう ブロックはありません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もどせません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>くろ の いろは していできません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いろへんこう エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いま つくっている ブロックを くずします！よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロック くずし かくにん</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ClassReport</name>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンピューター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今週の答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今週の正答率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今週多い間違い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>のようす.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ClassServerSetting</name>
    <message>
        <source>クラスのサーバーの設定が読めません（%1 文字目のあたり）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーの設定が空です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーの設定にパスワードが書かれています。パスワードは設定に書かず、~/.pgpass に書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーの設定に、使えない項目「%1」があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーの設定の「%1」に「;」は使えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスの名前が設定されていないので、答えはクラスのサーバーへ送らず、このコンピューターにだけ記録します。設定ファイルの [Class] の Name（または環境変数 HAKORON_CLASS）にクラスの名前を書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ClassSync</name>
    <message>
        <source>クラスのサーバーにつながりません。ネットワークとサーバーを確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーが時間内に答えませんでした。ネットワークとサーバーを確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーにログインできません。ユーザー名と ~/.pgpass のパスワードを確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーで、このユーザーには必要な権限がありません。学校の管理者に確かめてもらってください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーのデータベースは、このプログラムの新しい版か別のプログラムのものです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostgreSQL につなぐ部品（パッケージ libqt6sql6-psql）がインストールされていません。sudo apt install libqt6sql6-psql で入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーの証明書を確かめられませんでした。学校の認証局の証明書がこのコンピューターの ~/.postgresql/root.crt にあるか、サーバーの証明書がこのコンピューターの使うサーバーの名前で作られているかを確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーを使えませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのサーバーへまだ送っていない答えが %1 件あります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えはすべてクラスのサーバーへ送りました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えはこのコンピューターに残っていて、サーバーが使えるようになると自動で送ります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ClassViewWindow</name>
    <message>
        <source>サーバーが%1秒たっても答えないので、読み込みをやめました。ネットワークとサーバーを確かめて、もう一度読み込んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【クラスのようす】 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のようす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もう一度読み込む(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンピューター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今週の答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正答率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多い間違い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この子の記録を見る(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスの一覧をCSVで書き出す…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サーバーから読み込んでいます…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のようす（%2からの1週間）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このコンピューターのユーザー（サーバーのロール）は、サーバーの class_roles で「%1」を見ることになっていません。学校の管理者に、class_roles への行の追加を頼んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このクラスの答えは、まだサーバーに届いていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1さん（%2）の記録をサーバーから読み込んでいます…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1さん（%2）の記録を読めませんでした。%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【クラスのようす】 %1 %2さん（%3）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::CommandLine</name>
    <message>
        <source>知らないオプション「%1」があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>」「</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の後に値がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」には値を付けられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オプションを読み取れませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オプションの一覧を表示して終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョンを表示して終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余分な引数「%1」があります。このゲームはファイル名を受け取りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使い方: hakoron [オプション]
        hakoron-game [オプション]

ハコロン？は、小さな子どもがブロックの数を数えて遊ぶ学習ゲームです。
hakoron は、利用者ごとのデータフォルダー（$XDG_DATA_HOME/Hakoron か ~/.local/share/Hakoron、初めて使うときに作ります）でゲームを始めます。
hakoron-game は、今いるフォルダーか、--data-folder で指定したフォルダーで始めます。
オプションに書いたファイル名は、今いるフォルダーから探します。

オプション:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
-platform や -style などの Qt のオプションは、そのまま Qt に渡します。
記録の置き場所は、マニュアルページ hakoron(6) に書いてあります。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
オプションの一覧は「%1 --help」で見られます。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録・問題集・パターンを DIR に置きます（なければ作ります）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: データのフォルダー「%2」を作れないか、開けません。
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::CountingQuiz</name>
    <message>
        <source>れんしゅうは おわりました！ %1もん ちゅう %2もん せいかい でした。よく がんばりましたね。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>よく がんばりましたね。もんだいは おわりました！おつかれさまです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>よく がんばりましたね。ふくしゅうもんだいは おわりました！おつかれさまです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだいは おわりました！たいへん よく できました。これからも このちょうしで がんばりましょう！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだいは おわりました！よく がんばりましたね。きをつけて このちょうしで がんばりましょう！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだいは おわりました！がんばりましたね。もうすこし きをつけて このちょうしで がんばりましょう！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだいは おわりました！もうすこし がんばって、もういちど チャレンジしてみましょう！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだいは おわりました！もっと がんばって、もういちど チャレンジしてみましょう！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::CountingQuizWindow</name>
    <message>
        <source>ブロックあそび(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>かくとくブロック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カウント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>こたえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>せいかい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだい(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>かいてん(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>こたえあわせ(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>かぞえる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おわり(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがえた もんだいを ふくしゅうようの ファイルに きろくできませんでした。おうちの ひとに みてもらってね。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>きろく できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>よこから みると、つみかさなりが わかるよ。はしらごとに たかさを たして みよう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロック １こには みえる めんが ３つ あるよ。めんでは なく、ブロックを かぞえよう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>うえの だんから １だんずつ かぞえて みよう。かくれて みえない ブロックも あるよ。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>とめる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>くろ の いろは していできません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いろへんこう エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>きろくを ほぞんできませんでした。おうちの ひとに みてもらってね。ほぞんしないで おわりますか？（「いいえ」で もういちど ためします）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::CsvExport</name>
    <message>
        <source>CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSVで書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSVファイルを書き出せませんでした。保存先のフォルダーに書き込めるか、ディスクに空きがあるか確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出せません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に書き出しました。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::DataFolder</name>
    <message>
        <source>消せません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その なまえは つかえません。「/」や「\」、さいしょの「.」を つかわずに いれてね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その名前は使えません。「/」や「\」、先頭の「.」を使わずに入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その なまえには つかえない もじが はいっています。べつの なまえに してね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その名前には使えない文字が入っています。別の名前を入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なまえが ながすぎます。もっと みじかく いれてね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前が長すぎます。もっと短い名前を入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その パターンめいは ほかの ひとの なまえと まざって しまうので つかえません。べつの なまえに してね！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::FileProblems</name>
    <message>
        <source>問題が多すぎて、ファイルに問題の数を書けません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題の数がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題の数がマイナスです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題の数が足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ますの値が 0 でも 1 でもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下が空いているところにブロックがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベルとブロックの数が途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベルかブロックの数がありえない値です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックの色が数より少ないです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックの色が途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックの色の形式が違います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックの色にありえない値があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定が途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定にありえない値があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＢＧＭのファイル名が途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＢＧＭのファイル名に読めない文字があります</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::HelpButton</name>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::HelpService</name>
    <message>
        <source>この ページは まだ ありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【ヘルプ】</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::HistoryCsv</name>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題の番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックの山</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回した向き</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正誤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>間違いの種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回した回数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヒントを見た</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色をぬった</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>かかった秒数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>はい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>間違い</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::Keypad</name>
    <message>
        <source>ｸﾘｱ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::MistakeKind</name>
    <message>
        <source>正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字を入れずに答えています。まず一緒に声に出して数え、その数を入れてみましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見えているブロックだけ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隠れたブロックを数え忘れています。ヒントの段ごとの図で、一段ずつ一緒に数えてみましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上から見た数だけ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積み重なりを数えていません。回して横から見て、柱ごとに高さを足してみましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面を数えた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックではなく面を数えています。「かぞえる」でブロックが一つずつ消えるのを一緒に見ましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1〜2個多い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じブロックを二度数えたようです。数えたブロックに色を塗りながら数えてみましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1〜2個足りない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一つ二つ数え飛ばしたようです。前の列から順に、指でさしながら数えてみましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きく違う</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい数から大きく離れています。小さな山から、ヒントを見ながら一緒に数えてみましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き方が違う</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数は合っていますが、「07」や全角の「７」のように書いています。半角の数字だけを一緒に打ってみましょう。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::NameAndFileDialog</name>
    <message>
        <source>つかうブロックもきろくする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【なまえとうろく】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなたの なまえ を いれてね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なまえをいれてね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なまえがはいってません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このなまえはだれかがいれています。まえのデータをけしてもいいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まえのデータをけしますよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【マジックブロックきろくパターンめい せってい】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>きろくするパターンめい を いれてね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【マジックブロックよみこみパターンめい せんたく】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>よみこむパターンめい を せんたくしてね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パターンは きろくされていません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パターンめいを いれてね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パターンめいが はいってません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このパターンめいに うわがきしてもいいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【もんだい せんたく】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>べんきょうする もんだいを えらんでね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>つくられた もんだいは ないよ！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【問題ファイル名選択】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更する問題ファイル名を 選択して下さい！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規問題登録(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【問題ファイル名登録】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録する問題ファイル名を 入力して下さい！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル名を入力してください！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル名未入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この問題ファイル名は使用されています。前のデータを消して上書きしてもよろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル消去確認</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ParentCharts</name>
    <message>
        <source>正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>間違い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近%1日間に答えた数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マジックブロック獲得テストのレベルの変化</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ParentGate</name>
    <message>
        <source>%1 × %2 ＝ ？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ParentGateDialog</name>
    <message>
        <source>ここから先は、おとな（保護者・先生）向けの画面です。
次の計算の答えを数字で入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::PatternFile</name>
    <message>
        <source>最初の欄がありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::PlanViews</name>
    <message>
        <source>［まえ］</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>［みぎ］</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>［うしろ］</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>［ひだり］</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>［うえ］</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::PrintPreview</name>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷の部品（hakoron_print_preview.so）が見つからないため、印刷できません。パッケージ hakoron を入れ直してください（sudo apt install --reinstall hakoron）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷できません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::PrintPreviewModule</name>
    <message>
        <source>ハコロン？--【印刷】</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ProgressLabels</name>
    <message>
        <source>レベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだいすう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マジックブロックすう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>とくてん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１００てん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>てん</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::QuestionEditorWindow</name>
    <message>
        <source>ここにはブロックは積めません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックフル！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これ以上、新しい問題は作れません！１つの問題ファイルに入る問題は３２７６７問までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題数オーバー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイルを保存できませんでした！フォルダーに書き込めるか確かめてください。作った問題はそのまま残っています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル保存エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1問目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックを置く所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用ブロック数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定問題へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しい問題(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の問題(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前の問題(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現問題クリア(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現問題削除(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイルセーブ(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【問題作成】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問目の問題を</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>します！よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現問題クリア確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現問題削除確認</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::QuestionGenerator</name>
    <message>
        <source>ブロックは いくつ かな？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
かくれて みえない ブロックが あるので、かいてん させて みてね！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::QuizControls</name>
    <message>
        <source>ハコロン？--【つくったもんだいによるテスト】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【まちがったもんだいのふくしゅう】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【れんしゅう】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【マジックブロックかくとくテスト】</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::ScreenMenus</name>
    <message>
        <source>問題をつくる(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題を作る(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正面立体図だけでは判断出来ない問題(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出題しない(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通に出題(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転を促すメッセージ付きで出題(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヒントボタン(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用しない(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用する(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数える時の読み上げ音(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力しない(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力する(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力する(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力用テンキー(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示しない(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示する(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＢＧＭ(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDIﾌｧｲﾙ(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAVﾌｧｲﾙ(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのようす(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おうちのかたへ(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目次(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この画面の説明(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾊﾞ-ｼﾟｮﾝ情報(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＢＧＭ ＭＩＤＩファイル名設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＢＧＭ ＷＡＶファイル名設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDIﾌｧｲﾙ(*.mid)|*.mid|全てのﾌｧｲﾙ(*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAVﾌｧｲﾙ(*.wav)|*.wav|全てのﾌｧｲﾙ(*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::TierPanel</name>
    <message>
        <source>だんのじょうたい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>していだん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>だんめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ひょうじゅんのブロック(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックのいろをかえるときは、うえのブロックをクリックしてね！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::TitleWindow</name>
    <message>
        <source>りようしゃの なまえが とうろくされていません！りようしゃを とうろくしてから じっこうしてください！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>りようしゃ とうろく なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おうちのかたへ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラスのようす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お子さまがまだ登録されていません。「りようしゃとうろく」で登録して、テストで答えると記録が残ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録を見たいお子さまの名前を、タイトル画面の一覧で選んでから開いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おとな向けの画面の部品（hakoron-parent-view.so）がインストールされていないため、開けません。パッケージ hakoron を入れ直してください（sudo apt install --reinstall hakoron）。ゲームはこのまま続けられます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなたの なまえ を えらんでね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マジックブロックかくとくテストモード(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>つくったもんだいによるテストモード(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがったもんだいふくしゅうモード(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>りようしゃとうろく(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おわり(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【タイトル】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」さんの きろくが よみこめませんでした！ファイルが こわれているかもしれません。おうちの ひとに みてもらってね。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>よみこめません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この もんだいには まだ もんだいが ありません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もんだい なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがったもんだいの ファイルが よみこめませんでした！おうちの ひとに みてもらってね。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがったもんだいで ふくしゅうしていない もんだいは ありません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ふくしゅう もんだい なし</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::VoiceRecorderDialog</name>
    <message>
        <source>マイクが使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声のファイルは何も変わっていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マイクが見つかりません。マイクをつないでから、もう一度「録音する」を押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マイクを使えませんでした。ほかのプログラムがマイクを使っていないか、このコンピューターでマイクの使用が許可されているかを確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハコロン？--【おうちのかたへ】 声を録音する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数を一つずつ録音すると、数をかぞえるときに、その声が流れます。
「録音する」を押して表示された数を言うと、言い終わったところで録音が止まり、録音した声が流れます。
録音していない数は、今までの声のままです。「録音した声を保存する」を押すまでは、何も変わりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「もとの声にもどす」は、ここで録音して保存したファイルだけを消します。手で置いた声のファイルは消しません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マイクの音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録音する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>止める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>聞く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← 前の数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の数 →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録音した声を保存する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もとの声にもどす…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;✔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声が聞こえませんでした。
マイクの音量を確かめて、もう一度「録音する」を押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1個の声を保存しました。数をかぞえるときに、この声が流れます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は手で置かれたファイルなので、置きかえませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声のファイルを保存できませんでした。データのフォルダーに書き込めるか、ディスクに空きがあるかを確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ここで録音して保存した声のファイル（%1個）を消して、ハコロン？の声にもどします。よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もとの声にもどす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録音した声のファイルを%1個消して、もとの声にもどしました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消せなかった声のファイルがあります。データのフォルダーに書き込めるかを確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もどせません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存していない録音が%1個あります。保存しないで閉じますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声を録音する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を「%2」と言うときの、あとに数が続く「%3」です。
下げずに、続けるように言ってください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録音しています。「%1」と言ってください。
言い終わると自動で止まります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録音しました（%1秒）。「聞く」で、もう一度聞けます。
よければ「次の数」へ進んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この数には、手で置いた声のファイル「%1」があります。
録音して保存しても、そのファイルは置きかえません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まだ録音していません。
「録音する」を押して、「%1」と言ってください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録音しなおす</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::Worksheet</name>
    <message>
        <source>%1さんの まちがった もんだい</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetCommand</name>
    <message>
        <source>ディスクがいっぱいで「%1」を書き込めません。空きを作ってから、もう一度実行してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は問題ファイル「%2」そのものです。別の PDF ファイルを指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は PDF ではないので上書きしません。別の PDF ファイルを指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白黒のプリンターのために、ブロックの面を 3 つの灰色でぬります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count は数える問題（ふつう）、views は見る向きの問題です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--worksheet には問題ファイルを指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output で書き出す PDF ファイルを指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 はプリントを作るときのオプションです。--worksheet と一緒に指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル「%1」が見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル「%1」を開けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル「%1」は壊れています（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に書き込めません（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル SET.qes をプリント（PDF）にします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリントを書き出す PDF ファイルです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横に並べる問題の数です（1〜3、ふつうは 2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らないオプション「%1」があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>」「</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns は 1 から 3 までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--kind は count か views です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題ファイル「%1」には問題がありません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetDocument</name>
    <message>
        <source>ハコロン？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF を描けませんでした</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetMenu</name>
    <message>
        <source>印刷(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数える問題(&amp;C)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見る向きの問題(&amp;V)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横に並べる問題の数(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1問(&amp;%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白黒で印刷(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetPainter</name>
    <message>
        <source>（&#x3000;&#x3000;）こ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;こたえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なまえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>がつ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>にち</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まえ・みぎ・うしろ・ひだり・うえ から みると どう みえるかな？ ますを ぬりましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックは いくつ あるかな？ （&#x3000;）に かずを かきましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>こ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>「ハコロン」 は すでに うごいています！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダブルきどう</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
