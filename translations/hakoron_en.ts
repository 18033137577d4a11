<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>hakoron::AboutDialog</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ハコロン？</source>
        <translation>Hakoron?</translation>
    </message>
    <message>
        <source>立体図形知覚教育用ソフト</source>
        <translation>Learning to see shapes in 3D</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>hakoron::AnswerRecord</name>
    <message>
        <source>マジックブロック</source>
        <translation>Magic blocks</translation>
    </message>
    <message>
        <source>作った問題</source>
        <translation>Made questions</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>復習</source>
        <translation>Review</translation>
    </message>
</context>
<context>
    <name>hakoron::AtomicSave</name>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>書き込む権限がありません</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>フォルダーの場所にフォルダーではないものがあります</source>
        <translation>something that is not a folder is where the folder should be</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります</source>
        <translation>a folder has the same name</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>書き込めませんでした（エラー番号 %1）</source>
        <translation>could not write (error number %1)</translation>
    </message>
</context>
<context>
    <name>hakoron::Backdrop</name>
    <message>
        <source>ハコロン？  </source>
        <translation>Hakoron?  </translation>
    </message>
</context>
<context>
    <name>hakoron::BinaryFile</name>
    <message>
        <source>ファイルがありません</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>読み取れません（読む権限がないかもしれません）</source>
        <translation>cannot read it (perhaps no permission to read)</translation>
    </message>
</context>
<context>
    <name>hakoron::BlockPlayWindow</name>
    <message>
        <source>ハコロン？--【マジックブロックあそび】</source>
        <translation>Hakoron? -- [Play with magic blocks]</translation>
    </message>
    <message>
        <source>つかえるブロック</source>
        <translation>Blocks to use</translation>
    </message>
    <message>
        <source>へいめんず</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>かぞえながらくずす(&amp;C)</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>ブロックをおくところ</source>
        <translation>Build here</translation>
    </message>
    <message>
        <source>していだん</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>つかったブロックすう</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>カウントブロックすう</source>
        <translation>Counted</translation>
    </message>
    <message>
        <source>つかえるブロックすう</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>パターンよみこみ(&amp;R)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>パターンきろく(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>くずす(&amp;A)</source>
        <translation>Knock &amp;down</translation>
    </message>
    <message>
        <source>へいめんず(&amp;H)</source>
        <translation>&amp;Views</translation>
    </message>
    <message>
        <source>かいてん(&amp;R)</source>
        <translation>&amp;Turn</translation>
    </message>
    <message>
        <source>もどる(&amp;X)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>ここにはブロックはつめません！</source>
        <translation>No more blocks fit here!</translation>
    </message>
    <message>
        <source>おけません！</source>
        <translation>Can&apos;t put it here!</translation>
    </message>
    <message>
        <source>このうえには もう ブロックはありません！</source>
        <translation>There are no more blocks on top!</translation>
    </message>
    <message>
        <source>もどせません！</source>
        <translation>Can&apos;t take it back!</translation>
    </message>
    <message>
        <source>くろ の いろは していできません！</source>
        <translation>You can&apos;t pick black!</translation>
    </message>
    <message>
        <source>いろへんこう エラー</source>
        <translation>Can&apos;t change the colour</translation>
    </message>
    <message>
        <source>いま つくっている ブロックを くずします！よろしいですか？</source>
        <translation>Knock down the blocks you built?</translation>
    </message>
    <message>
        <source>ブロック くずし かくにん</source>
        <translation>Knock down?</translation>
    </message>
    <message>
        <source>%1だんめ</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>パターンを よみこめませんでした！ファイルが こわれているかもしれません。おうちの ひとに みてもらってね。</source>
        <translation>Couldn&apos;t open the pattern! The file may be broken. Ask a grown-up to look.</translation>
    </message>
    <message>
        <source>パターンを きろく できませんでした！つくった ブロックは そのままです。おうちの ひとに みてもらってね。</source>
        <translation>Couldn&apos;t save the pattern! Your blocks are still there. Ask a grown-up to look.</translation>
    </message>
    <message>
        <source>パターンの ファイルが こわれていたので、よめた ところだけ つみました。</source>
        <translation>The pattern&apos;s file was broken, so only the part that could be read was built.</translation>
    </message>
    <message>
        <source>パターンが こわれています</source>
        <translation>The pattern is broken</translation>
    </message>
</context>
<context>
    <name>hakoron::ClassReport</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>コンピューター</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>今週の答え</source>
        <translation>Answers this week</translation>
    </message>
    <message>
        <source>今週の正答率</source>
        <translation>Right this week</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>今週多い間違い</source>
        <translation>Common mistake this week</translation>
    </message>
    <message>
        <source>%1のようす.csv</source>
        <translation>%1 summary.csv</translation>
    </message>
</context>
<context>
    <name>hakoron::ClassServerSetting</name>
    <message>
        <source>クラスのサーバーの設定が読めません（%1 文字目のあたり）。</source>
        <translation>The class server setting can&apos;t be read (near character %1).</translation>
    </message>
    <message>
        <source>クラスのサーバーの設定が空です。</source>
        <translation>The class server setting is empty.</translation>
    </message>
    <message>
        <source>クラスのサーバーの設定にパスワードが書かれています。パスワードは設定に書かず、~/.pgpass に書いてください。</source>
        <translation>The class server setting contains a password. Put the password in ~/.pgpass instead, not in the setting.</translation>
    </message>
    <message>
        <source>クラスのサーバーの設定に、使えない項目「%1」があります。</source>
        <translation>The class server setting has an item that is not allowed: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>クラスのサーバーの設定の「%1」に「;」は使えません。</source>
        <translation>The class server setting &quot;%1&quot; cannot contain &quot;;&quot;.</translation>
    </message>
    <message>
        <source>クラスの名前が設定されていないので、答えはクラスのサーバーへ送らず、このコンピューターにだけ記録します。設定ファイルの [Class] の Name（または環境変数 HAKORON_CLASS）にクラスの名前を書いてください。</source>
        <translation>No class name is set, so answers are kept on this computer only and not sent to the class server. Write the class name as Name under [Class] in the settings file (or in the environment variable HAKORON_CLASS).</translation>
    </message>
</context>
<context>
    <name>hakoron::ClassSync</name>
    <message>
        <source>クラスのサーバーにつながりません。ネットワークとサーバーを確かめてください。</source>
        <translation>Can&apos;t reach the class server. Check the network and the server.</translation>
    </message>
    <message>
        <source>クラスのサーバーが時間内に答えませんでした。ネットワークとサーバーを確かめてください。</source>
        <translation>The class server didn&apos;t answer in time. Check the network and the server.</translation>
    </message>
    <message>
        <source>クラスのサーバーにログインできません。ユーザー名と ~/.pgpass のパスワードを確かめてください。</source>
        <translation>Can&apos;t log in to the class server. Check the user name and the password in ~/.pgpass.</translation>
    </message>
    <message>
        <source>クラスのサーバーで、このユーザーには必要な権限がありません。学校の管理者に確かめてもらってください。</source>
        <translation>This user doesn&apos;t have the rights it needs on the class server. Ask the school&apos;s administrator to check.</translation>
    </message>
    <message>
        <source>クラスのサーバーのデータベースは、このプログラムの新しい版か別のプログラムのものです。</source>
        <translation>The class server&apos;s database belongs to a newer version of this program or to another program.</translation>
    </message>
    <message>
        <source>PostgreSQL につなぐ部品（パッケージ libqt6sql6-psql）がインストールされていません。sudo apt install libqt6sql6-psql で入れてください。</source>
        <translation>The part that connects to PostgreSQL (package libqt6sql6-psql) is not installed. Install it with sudo apt install libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>クラスのサーバーの証明書を確かめられませんでした。学校の認証局の証明書がこのコンピューターの ~/.postgresql/root.crt にあるか、サーバーの証明書がこのコンピューターの使うサーバーの名前で作られているかを確かめてください。</source>
        <translation>The class server&apos;s certificate couldn&apos;t be checked. Make sure the school&apos;s certificate authority is in ~/.postgresql/root.crt on this computer, and that the server&apos;s certificate was made for the server name this computer uses.</translation>
    </message>
    <message>
        <source>クラスのサーバーを使えませんでした。</source>
        <translation>The class server couldn&apos;t be used.</translation>
    </message>
    <message>
        <source>答えはすべてクラスのサーバーへ送りました。</source>
        <translation>All answers have been sent to the class server.</translation>
    </message>
    <message>
        <source>答えはこのコンピューターに残っていて、サーバーが使えるようになると自動で送ります。</source>
        <translation>The answers are kept on this computer and will be sent by themselves when the server can be reached.</translation>
    </message>
    <message numerus="yes">
        <source>クラスのサーバーへまだ送っていない答えが %n 件あります。</source>
        <translation>
            <numerusform>%n answer has not been sent to the class server yet.</numerusform>
            <numerusform>%n answers have not been sent to the class server yet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hakoron::ClassViewWindow</name>
    <message>
        <source>サーバーが%1秒たっても答えないので、読み込みをやめました。ネットワークとサーバーを確かめて、もう一度読み込んでください。</source>
        <translation>The server didn&apos;t answer within %1 seconds, so loading stopped. Check the network and the server, then load again.</translation>
    </message>
    <message>
        <source>ハコロン？--【クラスのようす】 %1</source>
        <translation>Hakoron? -- [Class] %1</translation>
    </message>
    <message>
        <source>%1のようす</source>
        <translation>Class %1</translation>
    </message>
    <message>
        <source>もう一度読み込む(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>コンピューター</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>今週の答え</source>
        <translation>Answers this week</translation>
    </message>
    <message>
        <source>正答率</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>多い間違い</source>
        <translation>Common mistake</translation>
    </message>
    <message>
        <source>この子の記録を見る(&amp;O)</source>
        <translation>&amp;Open this child&apos;s record</translation>
    </message>
    <message>
        <source>クラスの一覧をCSVで書き出す…</source>
        <translation>Save the class list as CSV…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>サーバーから読み込んでいます…</source>
        <translation>Loading from the server…</translation>
    </message>
    <message>
        <source>%1のようす（%2からの1週間）</source>
        <translation>Class %1 (the week from %2)</translation>
    </message>
    <message>
        <source>このコンピューターのユーザー（サーバーのロール）は、サーバーの class_roles で「%1」を見ることになっていません。学校の管理者に、class_roles への行の追加を頼んでください。</source>
        <translation>This computer&apos;s user (the server role) is not allowed to see &quot;%1&quot; in the server&apos;s class_roles. Ask the school&apos;s administrator to add a row to class_roles.</translation>
    </message>
    <message>
        <source>このクラスの答えは、まだサーバーに届いていません。</source>
        <translation>No answers from this class have reached the server yet.</translation>
    </message>
    <message>
        <source>%1さん（%2）の記録をサーバーから読み込んでいます…</source>
        <translation>Loading %1&apos;s record (%2) from the server…</translation>
    </message>
    <message>
        <source>%1さん（%2）の記録を読めませんでした。%3</source>
        <translation>Couldn&apos;t load %1&apos;s record (%2). %3</translation>
    </message>
    <message>
        <source>ハコロン？--【クラスのようす】 %1 %2さん（%3）</source>
        <translation>Hakoron? -- [Class] %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>hakoron::CommandLine</name>
    <message>
        <source>知らないオプション「%1」があります。</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>」「</source>
        <translation>&quot;, &quot;</translation>
    </message>
    <message>
        <source>「%1」の後に値がありません。</source>
        <translation>&quot;%1&quot; needs a value after it.</translation>
    </message>
    <message>
        <source>「%1」には値を付けられません。</source>
        <translation>&quot;%1&quot; takes no value.</translation>
    </message>
    <message>
        <source>オプションを読み取れませんでした。</source>
        <translation>The options couldn&apos;t be read.</translation>
    </message>
    <message>
        <source>オプションの一覧を表示して終わります。</source>
        <translation>Show the list of options and end.</translation>
    </message>
    <message>
        <source>バージョンを表示して終わります。</source>
        <translation>Show the version and end.</translation>
    </message>
    <message>
        <source>余分な引数「%1」があります。このゲームはファイル名を受け取りません。</source>
        <translation>Unexpected argument &quot;%1&quot;. The game takes no file names.</translation>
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
        <translation>Usage: hakoron [options]
       hakoron-game [options]

Hakoron? is a learning game in which young children count blocks.
hakoron starts the game in each user&apos;s data folder ($XDG_DATA_HOME/Hakoron or ~/.local/share/Hakoron, made on first use).
hakoron-game starts it in the current folder, or in the folder given with --data-folder.
File names given in options are looked for in the current folder.

Options:
</translation>
    </message>
    <message>
        <source>
-platform や -style などの Qt のオプションは、そのまま Qt に渡します。
記録の置き場所は、マニュアルページ hakoron(6) に書いてあります。
</source>
        <translation>
Qt options such as -platform and -style are passed on to Qt.
Where the records are kept is in the manual page hakoron(6).
</translation>
    </message>
    <message>
        <source>%1: %2
オプションの一覧は「%1 --help」で見られます。
</source>
        <translation>%1: %2
&quot;%1 --help&quot; lists the options.
</translation>
    </message>
    <message>
        <source>記録・問題集・パターンを DIR に置きます（なければ作ります）。</source>
        <translation>Keep records, question sets and patterns in DIR (made if missing).</translation>
    </message>
    <message>
        <source>%1: データのフォルダー「%2」を作れないか、開けません。
</source>
        <translation>%1: the data folder &quot;%2&quot; cannot be made or opened.
</translation>
    </message>
</context>
<context>
    <name>hakoron::CountingQuiz</name>
    <message>
        <source>れんしゅうは おわりました！ %1もん ちゅう %2もん せいかい でした。よく がんばりましたね。</source>
        <translation>Practice is over! You got %2 of %1 right. Well done!</translation>
    </message>
    <message>
        <source>よく がんばりましたね。もんだいは おわりました！おつかれさまです</source>
        <translation>Well done! That&apos;s all the questions. Good work!</translation>
    </message>
    <message>
        <source>よく がんばりましたね。ふくしゅうもんだいは おわりました！おつかれさまです</source>
        <translation>Well done! That&apos;s all the questions to try again. Good work!</translation>
    </message>
    <message>
        <source>もんだいは おわりました！たいへん よく できました。これからも このちょうしで がんばりましょう！</source>
        <translation>That&apos;s all! Great job. Keep it up!</translation>
    </message>
    <message>
        <source>もんだいは おわりました！よく がんばりましたね。きをつけて このちょうしで がんばりましょう！</source>
        <translation>That&apos;s all! Well done. Take care and keep it up!</translation>
    </message>
    <message>
        <source>もんだいは おわりました！がんばりましたね。もうすこし きをつけて このちょうしで がんばりましょう！</source>
        <translation>That&apos;s all! Good try. Look a bit more carefully and keep going!</translation>
    </message>
    <message>
        <source>もんだいは おわりました！もうすこし がんばって、もういちど チャレンジしてみましょう！</source>
        <translation>That&apos;s all! Try a little harder and have another go!</translation>
    </message>
    <message>
        <source>もんだいは おわりました！もっと がんばって、もういちど チャレンジしてみましょう！</source>
        <translation>That&apos;s all! Keep trying and have another go!</translation>
    </message>
    <message>
        <source>おわり</source>
        <translation>The end</translation>
    </message>
</context>
<context>
    <name>hakoron::CountingQuizWindow</name>
    <message>
        <source>ブロックあそび(&amp;B)</source>
        <translation>Play with &amp;blocks</translation>
    </message>
    <message>
        <source>かくとくブロック</source>
        <translation>You won</translation>
    </message>
    <message>
        <source>カウント</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>こたえ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>せいかい</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>もんだい(&amp;Q)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>かいてん(&amp;R)</source>
        <translation>&amp;Turn</translation>
    </message>
    <message>
        <source>こたえあわせ(&amp;A)</source>
        <translation>Chec&amp;k</translation>
    </message>
    <message>
        <source>かぞえる(&amp;C)</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <source>おわり(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>まちがえた もんだいを ふくしゅうようの ファイルに きろくできませんでした。おうちの ひとに みてもらってね。</source>
        <translation>Couldn&apos;t save the question you missed for trying again. Ask a grown-up to look.</translation>
    </message>
    <message>
        <source>きろく できません</source>
        <translation>Can&apos;t save</translation>
    </message>
    <message>
        <source>よこから みると、つみかさなりが わかるよ。はしらごとに たかさを たして みよう。</source>
        <translation>Look from the side to see how high they stack. Add up each tower.</translation>
    </message>
    <message>
        <source>ブロック １こには みえる めんが ３つ あるよ。めんでは なく、ブロックを かぞえよう。</source>
        <translation>One block shows 3 sides. Count the blocks, not the sides.</translation>
    </message>
    <message>
        <source>うえの だんから １だんずつ かぞえて みよう。かくれて みえない ブロックも あるよ。</source>
        <translation>Count one layer at a time from the top. Some blocks are hidden.</translation>
    </message>
    <message>
        <source>とめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>くろ の いろは していできません！</source>
        <translation>You can&apos;t pick black!</translation>
    </message>
    <message>
        <source>いろへんこう エラー</source>
        <translation>Can&apos;t change the colour</translation>
    </message>
    <message>
        <source>きろくを ほぞんできませんでした。おうちの ひとに みてもらってね。ほぞんしないで おわりますか？（「いいえ」で もういちど ためします）</source>
        <translation>Couldn&apos;t save your record. Ask a grown-up to look. Stop without saving? (&quot;No&quot; tries again)</translation>
    </message>
</context>
<context>
    <name>hakoron::CsvExport</name>
    <message>
        <source>CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*</source>
        <translation>CSV files (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSVで書き出す</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>CSVファイルを書き出せませんでした。保存先のフォルダーに書き込めるか、ディスクに空きがあるか確かめてください。</source>
        <translation>The CSV file couldn&apos;t be saved. Check that the folder can be written to and that the disk has room.</translation>
    </message>
    <message>
        <source>書き出せません</source>
        <translation>Can&apos;t save</translation>
    </message>
    <message>
        <source>「%1」に書き出しました。</source>
        <translation>Saved to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>hakoron::DataFolder</name>
    <message>
        <source>消せません</source>
        <translation>can&apos;t be deleted</translation>
    </message>
    <message>
        <source>その なまえは つかえません。「/」や「\」、さいしょの「.」を つかわずに いれてね！</source>
        <translation>You can&apos;t use that name. Type it without &quot;/&quot;, &quot;\&quot; or a &quot;.&quot; at the start!</translation>
    </message>
    <message>
        <source>その名前は使えません。「/」や「\」、先頭の「.」を使わずに入力してください。</source>
        <translation>That name can&apos;t be used. Type it without &quot;/&quot;, &quot;\&quot; or a leading &quot;.&quot;.</translation>
    </message>
    <message>
        <source>その なまえには つかえない もじが はいっています。べつの なまえに してね！</source>
        <translation>That name has letters that can&apos;t be used. Try another name!</translation>
    </message>
    <message>
        <source>その名前には使えない文字が入っています。別の名前を入力してください。</source>
        <translation>That name contains characters that can&apos;t be used. Please type another name.</translation>
    </message>
    <message>
        <source>なまえが ながすぎます。もっと みじかく いれてね！</source>
        <translation>That name is too long. Make it shorter!</translation>
    </message>
    <message>
        <source>名前が長すぎます。もっと短い名前を入力してください。</source>
        <translation>That name is too long. Please type a shorter name.</translation>
    </message>
    <message>
        <source>その パターンめいは ほかの ひとの なまえと まざって しまうので つかえません。べつの なまえに してね！</source>
        <translation>That pattern name would mix up with someone else&apos;s name. Try another name!</translation>
    </message>
    <message>
        <source>なまえが つかえません</source>
        <translation>That name can&apos;t be used</translation>
    </message>
    <message>
        <source>問題ファイル名が使えません</source>
        <translation>That question file name cannot be used</translation>
    </message>
</context>
<context>
    <name>hakoron::DesktopWords</name>
    <message>
        <source>ハコロン？</source>
        <translation>Hakoron</translation>
    </message>
    <message>
        <source>ブロックの かず あそび</source>
        <translation>Counting cubes for young children</translation>
    </message>
    <message>
        <source>ブロックの かずを かぞえて、りったいを とらえる ちからを そだてる ゲーム</source>
        <translation>Count the cubes of a heap, turn it, and build with magic blocks</translation>
    </message>
    <message>
        <source>ブロックの数を数えて、立体をとらえる力を育てる学習ゲーム</source>
        <translation>Count the cubes of a heap and learn to see solid shapes</translation>
    </message>
</context>
<context>
    <name>hakoron::DiagnosisReport</name>
    <message>
        <source>主な間違いです。</source>
        <translation>This is the main mistake.</translation>
    </message>
    <message>
        <source>この間違いもよくしています。</source>
        <translation>This mistake is made often too.</translation>
    </message>
    <message>
        <source>この間違いはあまりしていません。</source>
        <translation>This mistake is seldom made.</translation>
    </message>
    <message>
        <source>まだ判断できません。</source>
        <translation>Too soon to tell.</translation>
    </message>
    <message>
        <source>最近%1日間の答えでは、%2さんの主な間違いは「%3」です。</source>
        <translation>In the answers of the last %1 days, %2&apos;s main mistake is &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>最近%1日間の答えだけでは、%2さんの主な間違いはまだわかりません。</source>
        <translation>The answers of the last %1 days are not enough yet to tell %2&apos;s main mistake.</translation>
    </message>
    <message>
        <source>最近%1日間の答えでは、%2さんにくり返し出ている数え方の間違いはありません。</source>
        <translation>In the answers of the last %1 days, %2 makes no counting mistake again and again.</translation>
    </message>
    <message>
        <source>M/d〜</source>
        <extracomment>How the first day of a week is written under the chart, as a date format.</extracomment>
        <translation>M/d</translation>
    </message>
    <message numerus="yes">
        <source>この数え方では答えが合わなくなる問題に、まだ答えていません。そうした問題にあと%n問答えると判断できます。</source>
        <translation>
            <numerusform>No questions yet where counting this way gives a wrong answer. After %n more of them we can tell.</numerusform>
            <numerusform>No questions yet where counting this way gives a wrong answer. After %n more of them we can tell.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>この数え方では答えが合わなくなる問題には、まだ%n問しか答えていません（この間違いは%1問）。そうした問題にあと%2問答えると判断できます。</source>
        <translation>
            <numerusform>Only %n question so far where counting this way gives a wrong answer (this mistake in %1). After %2 more of them we can tell.</numerusform>
            <numerusform>Only %n questions so far where counting this way gives a wrong answer (this mistake in %1). After %2 more of them we can tell.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>この数え方では答えが合わなくなる問題%n問で、この間違いは一度もしていません。</source>
        <translation>
            <numerusform>Not once in %n question where counting this way gives a wrong answer.</numerusform>
            <numerusform>Not once in %n questions where counting this way gives a wrong answer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>この数え方では答えが合わなくなる問題%n問のうち、%1問でこの間違いをしました（%2）。</source>
        <translation>
            <numerusform>Made in %1 of %n question where counting this way gives a wrong answer (%2).</numerusform>
            <numerusform>Made in %1 of %n questions where counting this way gives a wrong answer (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hakoron::FileProblems</name>
    <message>
        <source>問題が多すぎて、ファイルに問題の数を書けません</source>
        <translation>too many questions to write their number in the file</translation>
    </message>
    <message>
        <source>問題の数がありません</source>
        <translation>the number of questions is missing</translation>
    </message>
    <message>
        <source>問題の数がマイナスです</source>
        <translation>the number of questions is negative</translation>
    </message>
    <message>
        <source>問題の数が足りません</source>
        <translation>fewer questions than the file says</translation>
    </message>
    <message>
        <source>ますの値が 0 でも 1 でもありません</source>
        <translation>a square is neither 0 nor 1</translation>
    </message>
    <message>
        <source>下が空いているところにブロックがあります</source>
        <translation>a block sits above an empty place</translation>
    </message>
    <message>
        <source>レベルとブロックの数が途中で切れています</source>
        <translation>the level and the number of blocks are cut short</translation>
    </message>
    <message>
        <source>レベルかブロックの数がありえない値です</source>
        <translation>the level or the number of blocks is impossible</translation>
    </message>
    <message>
        <source>ブロックの色が数より少ないです</source>
        <translation>fewer block colours than blocks</translation>
    </message>
    <message>
        <source>ブロックの色が途中で切れています</source>
        <translation>the block colours are cut short</translation>
    </message>
    <message>
        <source>ブロックの色の形式が違います</source>
        <translation>the block colours are in the wrong form</translation>
    </message>
    <message>
        <source>ブロックの色にありえない値があります</source>
        <translation>a block colour is impossible</translation>
    </message>
    <message>
        <source>設定が途中で切れています</source>
        <translation>the settings are cut short</translation>
    </message>
    <message>
        <source>設定にありえない値があります</source>
        <translation>a setting is impossible</translation>
    </message>
    <message>
        <source>ＢＧＭのファイル名が途中で切れています</source>
        <translation>the music file name is cut short</translation>
    </message>
    <message>
        <source>ＢＧＭのファイル名に読めない文字があります</source>
        <translation>the music file name has unreadable characters</translation>
    </message>
</context>
<context>
    <name>hakoron::HelpButton</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>hakoron::HelpService</name>
    <message>
        <source>この ページは まだ ありません</source>
        <translation>This page is not here yet</translation>
    </message>
    <message>
        <source>ハコロン？--【ヘルプ】</source>
        <translation>Hakoron? -- [Help]</translation>
    </message>
</context>
<context>
    <name>hakoron::HistoryCsv</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>テスト</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>問題の番号</source>
        <translation>Question number</translation>
    </message>
    <message>
        <source>問題集</source>
        <translation>Question set</translation>
    </message>
    <message>
        <source>ブロックの山</source>
        <translation>Heap</translation>
    </message>
    <message>
        <source>回した向き</source>
        <translation>Turned to</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>正しい数</source>
        <translation>Right number</translation>
    </message>
    <message>
        <source>正誤</source>
        <translation>Right or wrong</translation>
    </message>
    <message>
        <source>間違いの種類</source>
        <translation>Kind of mistake</translation>
    </message>
    <message>
        <source>回した回数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>ヒントを見た</source>
        <translation>Saw hint</translation>
    </message>
    <message>
        <source>色をぬった</source>
        <translation>Coloured</translation>
    </message>
    <message>
        <source>かかった秒数</source>
        <translation>Seconds taken</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>no</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>right</translation>
    </message>
    <message>
        <source>間違い</source>
        <translation>wrong</translation>
    </message>
</context>
<context>
    <name>hakoron::Keypad</name>
    <message>
        <source>ｸﾘｱ</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>hakoron::MistakeKind</name>
    <message>
        <source>正解</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>数字を入れずに答えています。まず一緒に声に出して数え、その数を入れてみましょう。</source>
        <translation>Answered without typing a number. Count out loud together first, then type that number.</translation>
    </message>
    <message>
        <source>見えているブロックだけ</source>
        <translation>Only the blocks in sight</translation>
    </message>
    <message>
        <source>隠れたブロックを数え忘れています。ヒントの段ごとの図で、一段ずつ一緒に数えてみましょう。</source>
        <translation>Hidden blocks were left out. Use the hint&apos;s layer pictures and count one layer at a time together.</translation>
    </message>
    <message>
        <source>上から見た数だけ</source>
        <translation>Only what shows from above</translation>
    </message>
    <message>
        <source>積み重なりを数えていません。回して横から見て、柱ごとに高さを足してみましょう。</source>
        <translation>Stacked blocks were not counted. Turn the heap, look from the side, and add up the height of each tower.</translation>
    </message>
    <message>
        <source>面を数えた</source>
        <translation>Counted the sides</translation>
    </message>
    <message>
        <source>ブロックではなく面を数えています。「かぞえる」でブロックが一つずつ消えるのを一緒に見ましょう。</source>
        <translation>Sides were counted instead of blocks. Press &quot;Count&quot; and watch together as the blocks go one by one.</translation>
    </message>
    <message>
        <source>1〜2個多い</source>
        <translation>1 or 2 too many</translation>
    </message>
    <message>
        <source>同じブロックを二度数えたようです。数えたブロックに色を塗りながら数えてみましょう。</source>
        <translation>Some blocks seem to have been counted twice. Try colouring each block as it is counted.</translation>
    </message>
    <message>
        <source>1〜2個足りない</source>
        <translation>1 or 2 too few</translation>
    </message>
    <message>
        <source>一つ二つ数え飛ばしたようです。前の列から順に、指でさしながら数えてみましょう。</source>
        <translation>One or two blocks seem to have been skipped. Count row by row from the front, pointing at each one.</translation>
    </message>
    <message>
        <source>大きく違う</source>
        <translation>Far off</translation>
    </message>
    <message>
        <source>正しい数から大きく離れています。小さな山から、ヒントを見ながら一緒に数えてみましょう。</source>
        <translation>Far from the right number. Start with small heaps and count together with the hint.</translation>
    </message>
    <message>
        <source>書き方が違う</source>
        <translation>Written differently</translation>
    </message>
    <message>
        <source>数は合っていますが、「07」や全角の「７」のように書いています。半角の数字だけを一緒に打ってみましょう。</source>
        <translation>The number is right but written like &quot;07&quot; or with a wide &quot;７&quot;. Practise typing plain digits together.</translation>
    </message>
</context>
<context>
    <name>hakoron::NameAndFileDialog</name>
    <message>
        <source>つかうブロックもきろくする</source>
        <translation>Save the blocks too</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>ハコロン？--【なまえとうろく】</source>
        <translation>Hakoron? -- [Your name]</translation>
    </message>
    <message>
        <source>あなたの なまえ を いれてね！</source>
        <translation>Type your name!</translation>
    </message>
    <message>
        <source>なまえをいれてね！</source>
        <translation>Type your name!</translation>
    </message>
    <message>
        <source>なまえがはいってません</source>
        <translation>No name</translation>
    </message>
    <message>
        <source>このなまえはだれかがいれています。まえのデータをけしてもいいですか？</source>
        <translation>Someone already has this name. Delete their old data?</translation>
    </message>
    <message>
        <source>まえのデータをけしますよ</source>
        <translation>Delete old data?</translation>
    </message>
    <message>
        <source>ハコロン？--【マジックブロックきろくパターンめい せってい】</source>
        <translation>Hakoron? -- [Name the pattern]</translation>
    </message>
    <message>
        <source>きろくするパターンめい を いれてね！</source>
        <translation>Type a name for the pattern!</translation>
    </message>
    <message>
        <source>ハコロン？--【マジックブロックよみこみパターンめい せんたく】</source>
        <translation>Hakoron? -- [Choose a pattern]</translation>
    </message>
    <message>
        <source>よみこむパターンめい を せんたくしてね！</source>
        <translation>Choose a pattern to open!</translation>
    </message>
    <message>
        <source>パターンは きろくされていません！</source>
        <translation>No patterns saved yet!</translation>
    </message>
    <message>
        <source>パターンめいを いれてね！</source>
        <translation>Type a pattern name!</translation>
    </message>
    <message>
        <source>パターンめいが はいってません！</source>
        <translation>No pattern name!</translation>
    </message>
    <message>
        <source>このパターンめいに うわがきしてもいいですか？</source>
        <translation>Save over this pattern?</translation>
    </message>
    <message>
        <source>ハコロン？--【もんだい せんたく】</source>
        <translation>Hakoron? -- [Choose questions]</translation>
    </message>
    <message>
        <source>べんきょうする もんだいを えらんでね！</source>
        <translation>Choose your questions!</translation>
    </message>
    <message>
        <source>つくられた もんだいは ないよ！</source>
        <translation>No questions made yet!</translation>
    </message>
    <message>
        <source>ハコロン？--【問題ファイル名選択】</source>
        <translation>Hakoron? -- [Choose a question file]</translation>
    </message>
    <message>
        <source>変更する問題ファイル名を 選択して下さい！</source>
        <translation>Choose the question file to change.</translation>
    </message>
    <message>
        <source>新規問題登録(&amp;A)</source>
        <translation>&amp;New file</translation>
    </message>
    <message>
        <source>ハコロン？--【問題ファイル名登録】</source>
        <translation>Hakoron? -- [Name a question file]</translation>
    </message>
    <message>
        <source>登録する問題ファイル名を 入力して下さい！</source>
        <translation>Type a name for the question file.</translation>
    </message>
    <message>
        <source>問題ファイル名を入力してください！</source>
        <translation>Please type a question file name.</translation>
    </message>
    <message>
        <source>問題ファイル名未入力</source>
        <translation>No file name</translation>
    </message>
    <message>
        <source>この問題ファイル名は使用されています。前のデータを消して上書きしてもよろしいですか？</source>
        <translation>This question file name is in use. Delete the old data and save over it?</translation>
    </message>
    <message>
        <source>問題ファイル消去確認</source>
        <translation>Replace file?</translation>
    </message>
    <message>
        <source>もんだいファイルを よみこめませんでした！ファイルが こわれているかもしれません。おうちの ひとに みてもらってね。</source>
        <translation>Couldn&apos;t open the questions! The file may be broken. Ask a grown-up to look.</translation>
    </message>
    <message>
        <source>問題ファイルを読み込めませんでした。ファイルが壊れているかもしれません。</source>
        <translation>The question file could not be read. It may be damaged.</translation>
    </message>
    <message>
        <source>問題ファイルを作れませんでした。データフォルダーに書き込めるか確かめてください。</source>
        <translation>The question file could not be made. Please check that the data folder can be written to.</translation>
    </message>
    <message>
        <source>なまえを とうろく できませんでした！フォルダーに かきこめるか おうちの ひとに みてもらってね。</source>
        <translation>Couldn&apos;t add your name! Ask a grown-up to check the folder can be written to.</translation>
    </message>
    <message>
        <source>まえの データを けせませんでした！なまえは とうろく していません。おうちの ひとに みてもらってね。</source>
        <translation>Couldn&apos;t clear the old record! Your name was not added. Ask a grown-up to look.</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>Cannot read</translation>
    </message>
    <message>
        <source>書き込めません</source>
        <translation>Cannot write</translation>
    </message>
    <message>
        <source>よみこめません</source>
        <translation>Can&apos;t open</translation>
    </message>
    <message>
        <source>かきこめません</source>
        <translation>Can&apos;t save</translation>
    </message>
    <message>
        <source>けせません</source>
        <translation>Can&apos;t clear</translation>
    </message>
    <message>
        <source>その なまえに すると ほかの ひとの パターンと まざって しまいます。べつの なまえに してね！</source>
        <translation>That name would mix with someone else&apos;s patterns. Please pick another name!</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>hakoron::ParentCharts</name>
    <message>
        <source>正解</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>間違い</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>最近%1日間に答えた数</source>
        <translation>Answers in the last %1 days</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>マジックブロック獲得テストのレベルの変化</source>
        <translation>Level in the magic block quiz</translation>
    </message>
    <message>
        <source>練習した週</source>
        <translation>Weeks with practice</translation>
    </message>
    <message>
        <source>「%1」の間違いをした割合（週ごと、最近%2週間）</source>
        <translation>How often &quot;%1&quot; was made (each week, last %2 weeks)</translation>
    </message>
    <message>
        <source>この数え方では答えが合わなくなる問題のうち、間違えた割合</source>
        <translation>Wrong, of the questions where counting this way gives a wrong answer</translation>
    </message>
</context>
<context>
    <name>hakoron::ParentGate</name>
    <message>
        <source>%1 × %2 ＝ ？</source>
        <translation>%1 × %2 = ?</translation>
    </message>
</context>
<context>
    <name>hakoron::ParentGateDialog</name>
    <message>
        <source>ここから先は、おとな（保護者・先生）向けの画面です。
次の計算の答えを数字で入力してください。</source>
        <translation>The next screens are for grown-ups (parents and teachers).
Type the answer to this sum in numbers.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>hakoron::ParentReport</name>
    <message>
        <source>レベル %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>「%1」 %2問目</source>
        <translation>&quot;%1&quot; question %2</translation>
    </message>
    <message>
        <source>「%1」の練習 %2問目</source>
        <translation>&quot;%1&quot; practice, question %2</translation>
    </message>
    <message>
        <source>%1問目</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>データフォルダーの「hakoron-history.sqlite」は学習記録のファイルではないため、記録に使わずそのままにしてあります。このファイルを別の場所へ移すと、次に起動したときから記録が始まります。</source>
        <translation>&quot;hakoron-history.sqlite&quot; in the data folder is not a file of answers, so it is left as it is and nothing is recorded. Move the file somewhere else, and recording starts the next time Hakoron starts.</translation>
    </message>
    <message>
        <source>データフォルダーの「hakoron-history.sqlite」は壊れているため、記録に使わずそのままにしてあります。このファイルを別の場所へ移すと、次に起動したときから新しい記録が始まります。</source>
        <translation>&quot;hakoron-history.sqlite&quot; in the data folder is damaged, so it is left as it is and nothing is recorded. Move the file somewhere else, and a new record starts the next time Hakoron starts.</translation>
    </message>
    <message>
        <source>データフォルダーの「hakoron-history.sqlite」かデータフォルダーに書き込めないため、これまでの記録を表示するだけで、新しい答えは記録されません。書き込めるようにすると、次に起動したときから記録されます。</source>
        <translation>&quot;hakoron-history.sqlite&quot; or the data folder can&apos;t be written to, so the answers so far are shown but new answers are not recorded. Once it can be written to, recording starts the next time Hakoron starts.</translation>
    </message>
    <message>
        <source>データフォルダーの「hakoron-history.sqlite」を開けないか、書き込めないことがありました。</source>
        <translation>&quot;hakoron-history.sqlite&quot; in the data folder could not be opened or written to at times.</translation>
    </message>
    <message>
        <source>（空欄）</source>
        <translation>(blank)</translation>
    </message>
    <message>
        <source>記録が一部欠けています。下の数字は実際より少ないことがあります。</source>
        <translation>Part of the record is missing. The numbers below may be lower than they really are.</translation>
    </message>
    <message>
        <source>%1問</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>全レベル合格</source>
        <translation>All levels passed</translation>
    </message>
    <message>
        <source>%1の学習記録.csv</source>
        <translation>%1 answers.csv</translation>
    </message>
    <message>
        <source>全員の学習記録.csv</source>
        <translation>Everyone&apos;s answers.csv</translation>
    </message>
    <message numerus="yes">
        <source>記録が一部欠けています。今回ハコロンを起動してから、%n問の答えを記録できませんでした。</source>
        <translation>
            <numerusform>Part of the record is missing. Since Hakoron started this time, %n answer could not be recorded.</numerusform>
            <numerusform>Part of the record is missing. Since Hakoron started this time, %n answers could not be recorded.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hakoron::ParentViewWindow</name>
    <message>
        <source>出題されたときの向きで答えました。</source>
        <translation>Answered without turning the heap.</translation>
    </message>
    <message>
        <source>出題されたときから%1回まわした向きで答えました。</source>
        <translation>Turns of the heap before answering: %1.</translation>
    </message>
    <message>
        <source>ハコロン？--【おうちのかたへ】 %1さんの学習記録</source>
        <translation>Hakoron? -- [For parents] %1&apos;s record</translation>
    </message>
    <message>
        <source>%1さんの学習記録</source>
        <translation>%1&apos;s record</translation>
    </message>
    <message>
        <source>まとめ</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>間違えた問題</source>
        <translation>Missed questions</translation>
    </message>
    <message>
        <source>レベルの変化</source>
        <translation>Level over time</translation>
    </message>
    <message>
        <source>間違いの診断と練習</source>
        <translation>Mistakes and practice</translation>
    </message>
    <message>
        <source>まだ記録がありません。%1さんがテストで答えると、ここに答えた数や間違いの種類が表示されます。</source>
        <translation>No record yet. When %1 answers in a quiz, the number of answers and the kinds of mistakes show here.</translation>
    </message>
    <message>
        <source>答えた数</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>正答率</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>今のレベル</source>
        <translation>Level now</translation>
    </message>
    <message>
        <source>1問にかかった時間
（中央値）</source>
        <translation>Time per question
(median)</translation>
    </message>
    <message>
        <source>回すかヒントを見てから
答えた割合</source>
        <translation>Turned or saw hint
before answering</translation>
    </message>
    <message>
        <source>間違えた答えはまだありません。</source>
        <translation>No wrong answers yet.</translation>
    </message>
    <message>
        <source>間違いの種類</source>
        <translation>Kind of mistake</translation>
    </message>
    <message>
        <source>これまで</source>
        <translation>In all</translation>
    </message>
    <message>
        <source>最近%1日</source>
        <translation>Last %1 days</translation>
    </message>
    <message>
        <source>一緒にためしてみること</source>
        <translation>Something to try together</translation>
    </message>
    <message>
        <source>%1回</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>マジックブロック獲得テストの記録はまだありません。</source>
        <translation>No answers in the magic block quiz yet.</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>テスト</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>レベル・問題</source>
        <translation>Level or question</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>正しい数</source>
        <translation>Right number</translation>
    </message>
    <message>
        <source>左の一覧から選ぶと、そのとき%1さんが見たブロックの山が表示されます。</source>
        <translation>Choose one in the list on the left to see the heap of blocks %1 saw then.</translation>
    </message>
    <message>
        <source>練習で答えた問題は、この診断には数えていません。</source>
        <translation>Answers given in practice are not counted here.</translation>
    </message>
    <message>
        <source>主な間違いがわかるか練習をすると、その間違いが週ごとにどう変わったかをここに表示します。</source>
        <translation>Once the main mistake is known or there has been practice, how that mistake changed week by week shows here.</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>このまちがいの れんしゅう</source>
        <translation>Practise this</translation>
    </message>
    <message>
        <source>れんしゅうを プリントする…</source>
        <translation>Print practice…</translation>
    </message>
    <message>
        <source>%1さんの記録をCSVで書き出す…</source>
        <translation>Save %1&apos;s record as CSV…</translation>
    </message>
    <message>
        <source>復習する問題をプリントする…</source>
        <translation>Print questions to review…</translation>
    </message>
    <message>
        <source>全員の記録をCSVで書き出す…</source>
        <translation>Save everyone&apos;s records as CSV…</translation>
    </message>
    <message>
        <source>こえを ろくおんする</source>
        <translation>Record your voice</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1
答え %2、正しい数 %3（%4）
%5</source>
        <translation>%1
Answer %2, right number %3 (%4)
%5</translation>
    </message>
    <message>
        <source>%1さんの復習する問題のファイルを読み込めませんでした。</source>
        <translation>%1&apos;s file of questions to review couldn&apos;t be read.</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>Can&apos;t read</translation>
    </message>
    <message>
        <source>%1さんが復習する問題はありません。復習する問題は、マジックブロック獲得テストで間違えて、まだ復習で正解していない問題です。</source>
        <translation>%1 has no questions to review. Questions to review are the ones missed in the magic block quiz and not yet answered right in a review.</translation>
    </message>
    <message>
        <source>プリントする問題なし</source>
        <translation>Nothing to print</translation>
    </message>
</context>
<context>
    <name>hakoron::PatternFile</name>
    <message>
        <source>最初の欄がありません</source>
        <translation>the first field is missing</translation>
    </message>
</context>
<context>
    <name>hakoron::PlanViews</name>
    <message>
        <source>［まえ］</source>
        <translation>[front]</translation>
    </message>
    <message>
        <source>［みぎ］</source>
        <translation>[right]</translation>
    </message>
    <message>
        <source>［うしろ］</source>
        <translation>[back]</translation>
    </message>
    <message>
        <source>［ひだり］</source>
        <translation>[left]</translation>
    </message>
    <message>
        <source>［うえ］</source>
        <translation>[top]</translation>
    </message>
</context>
<context>
    <name>hakoron::PracticeWorksheet</name>
    <message>
        <source>かさなった ブロックも かぞえよう</source>
        <translation>Count the stacked blocks too</translation>
    </message>
    <message>
        <source>めんでは なく ブロックを かぞえよう</source>
        <translation>Count the blocks, not the sides</translation>
    </message>
    <message>
        <source>かくれた ブロックも かぞえよう</source>
        <translation>Count the hidden blocks too</translation>
    </message>
    <message>
        <source>%1さんの れんしゅう「%2」</source>
        <translation>%1&apos;s practice: %2</translation>
    </message>
</context>
<context>
    <name>hakoron::PrintPreview</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>印刷の部品（hakoron_print_preview.so）が見つからないため、印刷できません。パッケージ hakoron を入れ直してください（sudo apt install --reinstall hakoron）。</source>
        <translation>The printing part (hakoron_print_preview.so) is missing, so nothing can be printed. Reinstall the hakoron package (sudo apt install --reinstall hakoron).</translation>
    </message>
    <message>
        <source>印刷できません</source>
        <translation>Can&apos;t print</translation>
    </message>
</context>
<context>
    <name>hakoron::PrintPreviewModule</name>
    <message>
        <source>ハコロン？--【印刷】%1</source>
        <translation>Hakoron? -- [Print] %1</translation>
    </message>
</context>
<context>
    <name>hakoron::ProgressLabels</name>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>もんだいすう</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>マジックブロックすう</source>
        <translation>Magic blocks</translation>
    </message>
    <message>
        <source>とくてん</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>１００てん</source>
        <translation>100 points</translation>
    </message>
    <message numerus="yes">
        <source>%1てん</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hakoron::QuestionEditorWindow</name>
    <message>
        <source>ここにはブロックは積めません！</source>
        <translation>No more blocks fit here!</translation>
    </message>
    <message>
        <source>ブロックフル！</source>
        <translation>Full!</translation>
    </message>
    <message>
        <source>これ以上、新しい問題は作れません！１つの問題ファイルに入る問題は３２７６７問までです。</source>
        <translation>No more questions can be made! A question file holds up to 32767 questions.</translation>
    </message>
    <message>
        <source>問題数オーバー</source>
        <translation>Too many questions</translation>
    </message>
    <message>
        <source>問題ファイルを保存できませんでした！フォルダーに書き込めるか確かめてください。作った問題はそのまま残っています。</source>
        <translation>The question file couldn&apos;t be saved! Check that the folder can be written to. The questions you made are still here.</translation>
    </message>
    <message>
        <source>問題ファイル保存エラー</source>
        <translation>Can&apos;t save the question file</translation>
    </message>
    <message>
        <source>%1問目</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>問題数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>ブロックを置く所</source>
        <translation>Build here</translation>
    </message>
    <message>
        <source>使用ブロック数</source>
        <translation>Blocks used</translation>
    </message>
    <message>
        <source>指定問題へ</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>回転(&amp;R)</source>
        <translation>&amp;Turn</translation>
    </message>
    <message>
        <source>新しい問題(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>次の問題(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>前の問題(&amp;P)</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>現問題クリア(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>現問題削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>問題ファイルセーブ(&amp;X)</source>
        <translation>&amp;Save file</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <source>ハコロン？--【問題作成】</source>
        <translation>Hakoron? -- [Make questions]</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>現問題クリア確認</source>
        <translation>Clear the question?</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>現問題削除確認</source>
        <translation>Delete the question?</translation>
    </message>
    <message>
        <source>この%1問目の問題を%2します！よろしいですか？</source>
        <translation>Do you want to %2 question %1?</translation>
    </message>
</context>
<context>
    <name>hakoron::QuestionGenerator</name>
    <message>
        <source>ブロックは いくつ かな？</source>
        <translation>How many blocks?</translation>
    </message>
    <message>
        <source>かくれて みえない ブロックが あるので、かいてん させて みてね！</source>
        <translation>Some blocks are hidden. Turn the heap to see them!</translation>
    </message>
</context>
<context>
    <name>hakoron::QuizControls</name>
    <message>
        <source>ハコロン？--【つくったもんだいによるテスト】</source>
        <translation>Hakoron? -- [Made questions]</translation>
    </message>
    <message>
        <source>ハコロン？--【まちがったもんだいのふくしゅう】</source>
        <translation>Hakoron? -- [Try again]</translation>
    </message>
    <message>
        <source>ハコロン？--【れんしゅう】</source>
        <translation>Hakoron? -- [Practice]</translation>
    </message>
    <message>
        <source>ハコロン？--【マジックブロックかくとくテスト】</source>
        <translation>Hakoron? -- [Win magic blocks]</translation>
    </message>
</context>
<context>
    <name>hakoron::ScreenMenus</name>
    <message>
        <source>問題をつくる(&amp;M)</source>
        <translation>&amp;Make questions</translation>
    </message>
    <message>
        <source>問題を作る(&amp;M)</source>
        <translation>&amp;Make questions</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>正面立体図だけでは判断出来ない問題(&amp;M)</source>
        <translation>Blocks hidden from the &amp;front</translation>
    </message>
    <message>
        <source>出題しない(&amp;U)</source>
        <translation>&amp;Don&apos;t ask</translation>
    </message>
    <message>
        <source>普通に出題(&amp;N)</source>
        <translation>&amp;Ask</translation>
    </message>
    <message>
        <source>回転を促すメッセージ付きで出題(&amp;M)</source>
        <translation>Ask and say to &amp;turn</translation>
    </message>
    <message>
        <source>ヒントボタン(&amp;H)</source>
        <translation>&amp;Hint button</translation>
    </message>
    <message>
        <source>使用しない(&amp;C)</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>使用する(&amp;O)</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>数える時の読み上げ音(&amp;C)</source>
        <translation>&amp;Counting voice</translation>
    </message>
    <message>
        <source>出力しない(&amp;C)</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>出力する(&amp;C)</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>出力する(&amp;O)</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>入力用テンキー(&amp;T)</source>
        <translation>Number &amp;keypad</translation>
    </message>
    <message>
        <source>表示しない(&amp;C)</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>表示する(&amp;O)</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>ＢＧＭ(&amp;B)</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>MIDIﾌｧｲﾙ(&amp;M)</source>
        <translation>&amp;MIDI file</translation>
    </message>
    <message>
        <source>WAVﾌｧｲﾙ(&amp;W)</source>
        <translation>&amp;WAV file</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>クラスのようす(&amp;T)</source>
        <translation>&amp;Class</translation>
    </message>
    <message>
        <source>おうちのかたへ(&amp;P)</source>
        <translation>For &amp;parents</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;H)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>この画面の説明(&amp;G)</source>
        <translation>&amp;This screen</translation>
    </message>
    <message>
        <source>ﾊﾞ-ｼﾟｮﾝ情報(&amp;V)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;V)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>ＢＧＭ ＭＩＤＩファイル名設定</source>
        <translation>Choose a MIDI music file</translation>
    </message>
    <message>
        <source>ＢＧＭ ＷＡＶファイル名設定</source>
        <translation>Choose a WAV music file</translation>
    </message>
    <message>
        <source>MIDIﾌｧｲﾙ(*.mid)|*.mid|全てのﾌｧｲﾙ(*.*)|*.*</source>
        <translation>MIDI files (*.mid)|*.mid|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>WAVﾌｧｲﾙ(*.wav)|*.wav|全てのﾌｧｲﾙ(*.*)|*.*</source>
        <translation>WAV files (*.wav)|*.wav|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>このファイルの場所には 記録できない文字が含まれています。ファイル名やフォルダー名を変えてから もう一度選んで下さい！</source>
        <translation>This file&apos;s place has letters that can&apos;t be saved. Rename the file or its folder, then choose it again.</translation>
    </message>
    <message>
        <source>ＢＧＭファイルが使えません</source>
        <translation>This music file can&apos;t be used</translation>
    </message>
</context>
<context>
    <name>hakoron::ScreenNumber</name>
    <message>
        <source>０１２３４５６７８９</source>
        <extracomment>The ten digits, zero first, that numbers inside the screens&apos; texts are written with (the question counter, the score, the tiers).</extracomment>
        <translation>0123456789</translation>
    </message>
</context>
<context>
    <name>hakoron::TierPanel</name>
    <message>
        <source>だんのじょうたい</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>していだん</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>ひょうじゅんのブロック(&amp;C)</source>
        <translation>&amp;Usual colours</translation>
    </message>
    <message>
        <source>ブロックのいろをかえるときは、うえのブロックをクリックしてね！</source>
        <translation>To change a colour, click a block above!</translation>
    </message>
    <message>
        <source>%1だんめ</source>
        <translation>Layer %1</translation>
    </message>
</context>
<context>
    <name>hakoron::TitleWindow</name>
    <message>
        <source>りようしゃの なまえが とうろくされていません！りようしゃを とうろくしてから じっこうしてください！</source>
        <translation>There are no players yet! Add a player first!</translation>
    </message>
    <message>
        <source>りようしゃ とうろく なし</source>
        <translation>No players</translation>
    </message>
    <message>
        <source>おうちのかたへ</source>
        <translation>For parents</translation>
    </message>
    <message>
        <source>クラスのようす</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>お子さまがまだ登録されていません。「りようしゃとうろく」で登録して、テストで答えると記録が残ります。</source>
        <translation>No child has been added yet. Add one with &quot;New player&quot;; their answers in the quizzes are then recorded.</translation>
    </message>
    <message>
        <source>記録を見たいお子さまの名前を、タイトル画面の一覧で選んでから開いてください。</source>
        <translation>Choose the child&apos;s name in the title screen&apos;s list first, then open this.</translation>
    </message>
    <message>
        <source>おとな向けの画面の部品（hakoron-parent-view.so）がインストールされていないため、開けません。パッケージ hakoron を入れ直してください（sudo apt install --reinstall hakoron）。ゲームはこのまま続けられます。</source>
        <translation>The part for the grown-ups&apos; screens (hakoron-parent-view.so) is not installed, so they can&apos;t open. Reinstall the hakoron package (sudo apt install --reinstall hakoron). The game can go on as it is.</translation>
    </message>
    <message>
        <source>あなたの なまえ を えらんでね！</source>
        <translation>Pick your name!</translation>
    </message>
    <message>
        <source>マジックブロックかくとくテストモード(&amp;C)</source>
        <translation>Win &amp;magic blocks</translation>
    </message>
    <message>
        <source>つくったもんだいによるテストモード(&amp;M)</source>
        <translation>Made &amp;questions</translation>
    </message>
    <message>
        <source>まちがったもんだいふくしゅうモード(&amp;F)</source>
        <translation>&amp;Try again</translation>
    </message>
    <message>
        <source>りようしゃとうろく(&amp;S)</source>
        <translation>&amp;New player</translation>
    </message>
    <message>
        <source>おわり(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ハコロン？--【タイトル】</source>
        <translation>Hakoron? -- [Start]</translation>
    </message>
    <message>
        <source>「%1」さんの きろくが よみこめませんでした！ファイルが こわれているかもしれません。おうちの ひとに みてもらってね。</source>
        <translation>Can&apos;t open %1&apos;s record! The file may be broken. Ask a grown-up to look.</translation>
    </message>
    <message>
        <source>よみこめません</source>
        <translation>Can&apos;t open</translation>
    </message>
    <message>
        <source>この もんだいには まだ もんだいが ありません！</source>
        <translation>There are no questions in this set yet!</translation>
    </message>
    <message>
        <source>もんだい なし</source>
        <translation>No questions</translation>
    </message>
    <message>
        <source>まちがったもんだいの ファイルが よみこめませんでした！おうちの ひとに みてもらってね。</source>
        <translation>Can&apos;t open the file of missed questions! Ask a grown-up to look.</translation>
    </message>
    <message>
        <source>まちがったもんだいで ふくしゅうしていない もんだいは ありません！</source>
        <translation>There are no missed questions to try again!</translation>
    </message>
    <message>
        <source>ふくしゅう もんだい なし</source>
        <translation>Nothing to try again</translation>
    </message>
</context>
<context>
    <name>hakoron::VoiceRecorderDialog</name>
    <message>
        <source>マイクが使えません</source>
        <translation>Can&apos;t use the microphone</translation>
    </message>
    <message>
        <source>ハコロン？--【おうちのかたへ】 声を録音する</source>
        <translation>Hakoron? -- [For parents] Record your voice</translation>
    </message>
    <message>
        <source>数を一つずつ録音すると、数をかぞえるときに、その声が流れます。
「録音する」を押して表示された数を言うと、言い終わったところで録音が止まり、録音した声が流れます。
録音していない数は、今までの声のままです。「録音した声を保存する」を押すまでは、何も変わりません。</source>
        <translation>Record the numbers one by one, and your voice is heard when the game counts.
Press &quot;Record&quot; and say the number shown: recording stops when you finish, and plays back.
Numbers you do not record keep the voice they had. Nothing changes until you press &quot;Save the recordings&quot;.</translation>
    </message>
    <message>
        <source>「もとの声にもどす」は、ここで録音して保存したファイルだけを消します。手で置いた声のファイルは消しません。</source>
        <translation>&quot;Back to the game&apos;s voice&quot; deletes only the files recorded and saved here. Voice files you put in by hand are kept.</translation>
    </message>
    <message>
        <source>マイクの音</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>録音する</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>止める</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>聞く</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>← 前の数</source>
        <translation>← Previous</translation>
    </message>
    <message>
        <source>次の数 →</source>
        <translation>Next →</translation>
    </message>
    <message>
        <source>録音した声を保存する</source>
        <translation>Save the recordings</translation>
    </message>
    <message>
        <source>もとの声にもどす…</source>
        <translation>Back to the game&apos;s voice…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>…（%1）</source>
        <translation>… (%1)</translation>
    </message>
    <message>
        <source>&#x3000;✔</source>
        <translation> ✔</translation>
    </message>
    <message>
        <source>声が聞こえませんでした。
マイクの音量を確かめて、もう一度「録音する」を押してください。</source>
        <translation>No voice was heard.
Check the microphone volume and press &quot;Record&quot; again.</translation>
    </message>
    <message>
        <source>「%1」は手で置かれたファイルなので、置きかえませんでした。</source>
        <translation>&quot;%1&quot; was put there by hand, so it was not replaced.</translation>
    </message>
    <message>
        <source>声のファイルを保存できませんでした。データのフォルダーに書き込めるか、ディスクに空きがあるかを確かめてください。</source>
        <translation>The voice files couldn&apos;t be saved. Check that the data folder can be written to and that the disk has room.</translation>
    </message>
    <message>
        <source>保存できません</source>
        <translation>Can&apos;t save</translation>
    </message>
    <message>
        <source>ここで録音して保存した声のファイル（%1個）を消して、ハコロン？の声にもどします。よろしいですか？</source>
        <translation>Delete the %1 voice files recorded here and go back to Hakoron?&apos;s own voice?</translation>
    </message>
    <message>
        <source>もとの声にもどす</source>
        <translation>Back to the game&apos;s voice</translation>
    </message>
    <message>
        <source>消せなかった声のファイルがあります。データのフォルダーに書き込めるかを確かめてください。</source>
        <translation>Some voice files couldn&apos;t be deleted. Check that the data folder can be written to.</translation>
    </message>
    <message>
        <source>もどせません</source>
        <translation>Can&apos;t go back</translation>
    </message>
    <message>
        <source>声を録音する</source>
        <translation>Record your voice</translation>
    </message>
    <message>
        <source>「%1」を「%2」と言うときの、あとに数が続く「%3」です。
下げずに、続けるように言ってください。</source>
        <translation>&quot;%3&quot; as in &quot;%2&quot; (saying %1), with a number after it.
Keep your voice up, as if going on.</translation>
    </message>
    <message>
        <source>録音しています。「%1」と言ってください。
言い終わると自動で止まります。</source>
        <translation>Recording. Say &quot;%1&quot;.
It stops by itself when you finish.</translation>
    </message>
    <message>
        <source>録音しました（%1秒）。「聞く」で、もう一度聞けます。
よければ「次の数」へ進んでください。</source>
        <translation>Recorded (%1 s). Press &quot;Listen&quot; to hear it again.
If it sounds right, go on with &quot;Next&quot;.</translation>
    </message>
    <message>
        <source>この数には、手で置いた声のファイル「%1」があります。
録音して保存しても、そのファイルは置きかえません。</source>
        <translation>This number has a voice file put in by hand, &quot;%1&quot;.
Saving a recording will not replace it.</translation>
    </message>
    <message>
        <source>まだ録音していません。
「録音する」を押して、「%1」と言ってください。</source>
        <translation>Not recorded yet.
Press &quot;Record&quot; and say &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>録音しなおす</source>
        <translation>Record again</translation>
    </message>
    <message numerus="yes">
        <source>%n個の声を保存しました。数をかぞえるときに、この声が流れます。</source>
        <translation>
            <numerusform>Saved %n recording. It is heard when the game counts.</numerusform>
            <numerusform>Saved %n recordings. They are heard when the game counts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>保存していない録音が%n個あります。保存しないで閉じますか？</source>
        <translation>
            <numerusform>%n recording is not saved. Close without saving?</numerusform>
            <numerusform>%n recordings are not saved. Close without saving?</numerusform>
        </translation>
    </message>
    <message>
        <source>マイクが見つかりません。マイクをつないでから、もう一度「録音する」を押してください。声のファイルは何も変わっていません。</source>
        <translation>No microphone was found. Connect one, then press &quot;Record&quot; again. No voice file was changed.</translation>
    </message>
    <message>
        <source>マイクを使えませんでした。ほかのプログラムがマイクを使っていないか、このコンピューターでマイクの使用が許可されているかを確かめてください。声のファイルは何も変わっていません。</source>
        <translation>The microphone couldn&apos;t be used. Check that no other program is using it and that this computer allows the microphone to be used. No voice file was changed.</translation>
    </message>
    <message numerus="yes">
        <source>録音した声のファイルを%n個消して、もとの声にもどしました。</source>
        <translation>
            <numerusform>Deleted %n recorded voice file; the game&apos;s voice is back.</numerusform>
            <numerusform>Deleted %n recorded voice files; the game&apos;s voice is back.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hakoron::Worksheet</name>
    <message>
        <source>%1さんの まちがった もんだい</source>
        <translation>%1&apos;s missed questions</translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetCommand</name>
    <message>
        <source>ディスクがいっぱいで「%1」を書き込めません。空きを作ってから、もう一度実行してください。</source>
        <translation>The disk is full, so &quot;%1&quot; cannot be written. Make some room and run it again.</translation>
    </message>
    <message>
        <source>「%1」は問題ファイル「%2」そのものです。別の PDF ファイルを指定してください。</source>
        <translation>&quot;%1&quot; is the question file &quot;%2&quot; itself. Give another PDF file.</translation>
    </message>
    <message>
        <source>「%1」は PDF ではないので上書きしません。別の PDF ファイルを指定してください。</source>
        <translation>&quot;%1&quot; is not a PDF, so it is not written over. Give another PDF file.</translation>
    </message>
    <message>
        <source>白黒のプリンターのために、ブロックの面を 3 つの灰色でぬります。</source>
        <translation>Paint the sides of the blocks in 3 greys, for a black-and-white printer.</translation>
    </message>
    <message>
        <source>count は数える問題（ふつう）、views は見る向きの問題です。</source>
        <translation>count: counting questions (the usual); views: questions about the views.</translation>
    </message>
    <message>
        <source>--worksheet には問題ファイルを指定してください。</source>
        <translation>--worksheet needs a question file.</translation>
    </message>
    <message>
        <source>--output で書き出す PDF ファイルを指定してください。</source>
        <translation>Give the PDF file to write with --output.</translation>
    </message>
    <message>
        <source>--%1 はプリントを作るときのオプションです。--worksheet と一緒に指定してください。</source>
        <translation>--%1 is an option for making a worksheet. Give it together with --worksheet.</translation>
    </message>
    <message>
        <source>問題ファイル「%1」が見つかりません。</source>
        <translation>The question file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>問題ファイル「%1」を開けません。</source>
        <translation>The question file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>問題ファイル「%1」は壊れています（%2）。</source>
        <translation>The question file &quot;%1&quot; is damaged (%2).</translation>
    </message>
    <message>
        <source>「%1」に書き込めません（%2）。</source>
        <translation>&quot;%1&quot; cannot be written (%2).</translation>
    </message>
    <message>
        <source>問題ファイル SET.qes をプリント（PDF）にします。</source>
        <translation>Make a worksheet (PDF) of the question file SET.qes.</translation>
    </message>
    <message>
        <source>プリントを書き出す PDF ファイルです。</source>
        <translation>The PDF file to write the worksheet to.</translation>
    </message>
    <message>
        <source>横に並べる問題の数です（1〜3、ふつうは 2）。</source>
        <translation>How many questions side by side (1 to 3, usually 2).</translation>
    </message>
    <message>
        <source>知らないオプション「%1」があります。</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>」「</source>
        <translation>&quot;, &quot;</translation>
    </message>
    <message>
        <source>--columns は 1 から 3 までです。</source>
        <translation>--columns goes from 1 to 3.</translation>
    </message>
    <message>
        <source>--kind は count か views です。</source>
        <translation>--kind is count or views.</translation>
    </message>
    <message>
        <source>問題ファイル「%1」には問題がありません。</source>
        <translation>The question file &quot;%1&quot; has no questions.</translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetDocument</name>
    <message>
        <source>ハコロン？</source>
        <translation>Hakoron?</translation>
    </message>
    <message>
        <source>PDF を描けませんでした</source>
        <translation>The PDF couldn&apos;t be drawn</translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetMenu</name>
    <message>
        <source>印刷(&amp;I)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>数える問題(&amp;C)…</source>
        <translation>&amp;Counting questions…</translation>
    </message>
    <message>
        <source>見る向きの問題(&amp;V)…</source>
        <translation>&amp;View questions…</translation>
    </message>
    <message>
        <source>横に並べる問題の数(&amp;L)</source>
        <translation>Questions per &amp;line</translation>
    </message>
    <message>
        <source>%1問(&amp;%1)</source>
        <translation>%1 (&amp;%1)</translation>
    </message>
    <message>
        <source>白黒で印刷(&amp;G)</source>
        <translation>Print in &amp;grey</translation>
    </message>
</context>
<context>
    <name>hakoron::WorksheetPainter</name>
    <message>
        <source>（&#x3000;&#x3000;）こ</source>
        <translation>(&#x3000;&#x3000;) blocks</translation>
    </message>
    <message>
        <source>&#x3000;こたえ</source>
        <translation>&#x3000;Answers</translation>
    </message>
    <message>
        <source>なまえ</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>まえ・みぎ・うしろ・ひだり・うえ から みると どう みえるかな？ ますを ぬりましょう。</source>
        <translation>What do you see from the front, right, back, left and top? Colour the squares.</translation>
    </message>
    <message>
        <source>ブロックは いくつ あるかな？ （&#x3000;）に かずを かきましょう。</source>
        <translation>How many blocks? Write the number in the (&#x3000;).</translation>
    </message>
    <message>
        <source>%1がつ%2にち</source>
        <extracomment>The date on a worksheet, filled in by hand: each placeholder is a blank line to write on.</extracomment>
        <translation>Date %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%nこ</source>
        <translation>
            <numerusform>%n block</numerusform>
            <numerusform>%n blocks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>「ハコロン」 は すでに うごいています！</source>
        <translation>Hakoron is already running!</translation>
    </message>
    <message>
        <source>ダブルきどう</source>
        <translation>Already running</translation>
    </message>
</context>
</TS>
