-- A school district's answers on one class server, for bench/district:
-- :classes classes (クラス001, クラス002, ...) of :children children each,
-- every child with :answers answers, five a day, given on ten computers per
-- class. The rows go in in the order of time, all classes answering at
-- once, so that one class's rows lie spread over the table as they would.
-- Run by the owner on tables the program made.
--   psql -v classes=200 -v children=30 -v answers=500 -f bench/district-answers.sql
\set ON_ERROR_STOP on
BEGIN;
INSERT INTO answers (answer_id, class_name, computer, child, answered_at, answered_at_ms, utc_offset, mode,
                     level, question_number, set_name, heap, turn, typed_answer, right_count, is_right, kind,
                     turns, hint_opened, cubes_painted, seconds)
SELECT md5(c || ':' || k || ':' || a),
       format('クラス%s', lpad(c::text, 3, '0')),
       format('pc-%s', lpad((1 + (k - 1) % 10)::text, 2, '0')),
       format('こども%s', lpad(k::text, 2, '0')),
       to_char(to_timestamp(t / 1000.0) AT TIME ZONE 'Asia/Tokyo', 'YYYY-MM-DD"T"HH24:MI:SS.MS') || '+09:00',
       t, 32400,
       CASE WHEN a % 10 = 0 THEN 'question-set' WHEN a % 10 = 5 THEN 'review' ELSE 'magic-blocks' END,
       1 + a * 20 / :answers, a % 10, '', '', a % 4,
       CASE WHEN right_answer THEN '8' ELSE '6' END, 8, right_answer::int,
       CASE WHEN right_answer THEN 'right'
            ELSE (ARRAY['only-cubes-that-show', 'only-seen-from-above', 'little-over', 'little-under',
                        'far-off'])[1 + (a + k) % 5] END,
       (a + k) % 3, (a % 7 = 0)::int, 0, 3.5 + (a + c + k) % 20
FROM generate_series(1, :answers) AS a,
     generate_series(1, :classes) AS c,
     generate_series(1, :children) AS k,
     -- Five answers a day from 1 September 2026, 9:00 Japan time, a few
     -- minutes apart, the day's last at about 9:20.
     LATERAL (SELECT (extract(epoch FROM timestamptz '2026-09-01 09:00+09') * 1000)::bigint
                     + ((a - 1) / 5) * 86400000::bigint + ((a - 1) % 5) * 240000 + (c * 30 + k) * 1000 AS t,
                     (a * 7 + k * 3 + c) % 10 < 7 AS right_answer) AS answer;
COMMIT;

-- Which role writes for which class and which teacher sees which: one
-- class role and one teacher per class, as the guide sets them up.
INSERT INTO class_roles (role_name, class_name, may)
SELECT format('class_%s', lpad(c::text, 3, '0')), format('クラス%s', lpad(c::text, 3, '0')), 'send'
FROM generate_series(1, :classes) AS c
UNION ALL
SELECT format('teacher_%s', lpad(c::text, 3, '0')), format('クラス%s', lpad(c::text, 3, '0')), 'view'
FROM generate_series(1, :classes) AS c;

-- As the server's autovacuum leaves a table that has settled: its
-- statistics, and the visibility map an index-only scan relies on.
VACUUM ANALYZE answers;
ANALYZE class_roles;
